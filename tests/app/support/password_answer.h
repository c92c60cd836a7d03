// Answering the password dialog's modal run as a user would: typing the entries and clicking a
// button, optionally after a picture of the dialog on the screen.
#pragma once

#include <optional>
#include <string>

#include "gui_harness.h"

#include "windows/password_dialog.h"

namespace guitest {

class TypePassword : public wxExpectModalBase<PasswordDialog, TypePassword> {
 public:
  // Types `first` (and `second` into the confirming entry of a two-entry dialog) and clicks
  // `button` ("Ok", "Update Password Now" or "Cancel").
  TypePassword(std::string first, std::optional<std::string> second, std::string button)
      : first_(std::move(first)), second_(std::move(second)), button_(std::move(button)) {}

  // The same answer, given after the dialog was shown on the screen and a picture of it was
  // saved as `dir`/`name`.png. A copy: wxTEST_DIALOG keeps its expectations only as long as
  // temporaries.
  TypePassword WithScreenshot(std::string name, std::string dir = SCREENSHOT_DIR) const {
    TypePassword answer = *this;
    answer.screenshot_ = std::move(name);
    answer.screenshot_dir_ = std::move(dir);
    return answer;
  }

 protected:
  int OnInvoked(PasswordDialog* dialog) const override;

 private:
  std::string first_;
  std::optional<std::string> second_;
  std::string button_;
  std::optional<std::string> screenshot_;
  std::string screenshot_dir_;
};

// The single-entry dialog answered with `password` and "Ok", or cancelled.
TypePassword EnterPassword(const std::string& password);
TypePassword CancelPassword();
// The two-entry dialog answered with `password` twice and "Update Password Now", or cancelled.
TypePassword NewPassword(const std::string& password);
TypePassword CancelNewPassword();

}  // namespace guitest
