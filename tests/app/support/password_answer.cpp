// The scripted password dialog.
#include "password_answer.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "run_command.h"

namespace guitest {

// The dialog's direct text-entry children are gathered in child order: the first takes `first_`,
// the second the confirmation.
int TypePassword::OnInvoked(PasswordDialog* dialog) const {
  std::vector<wxTextCtrl*> entries;
  for (wxWindow* child : dialog->GetChildren())
    if (auto* entry = dynamic_cast<wxTextCtrl*>(child)) entries.push_back(entry);
  // A wrong entry count fails the test, but typing still goes on into the entries there are.
  EXPECT_EQ(entries.size(), second_ ? 2u : 1u);
  if (!entries.empty()) entries[0]->SetValue(wxString::FromUTF8(first_));
  if (second_ && entries.size() > 1) entries[1]->SetValue(wxString::FromUTF8(*second_));
  // The dialog is shown and raised only for the picture, and events are processed until it is on
  // screen so the saved area covers the drawn dialog.
  if (screenshot_) {
    dialog->Show();
    dialog->Raise();
    ProcessEventsUntil([&] { return dialog->IsShownOnScreen(); });
    ProcessPendingEvents();
    const wxRect area = dialog->GetScreenRect();
    EXPECT_FALSE(SaveScreenshotOf(screenshot_dir_, *screenshot_, area.x, area.y, area.width,
                                  area.height)
                     .empty());
  }
  auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(button_, dialog));
  EXPECT_NE(button, nullptr) << button_;
  // Without the button the modal run answers 0.
  if (!button) return 0;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->HandleWindowEvent(click);
  // The modal result is whatever return code the button's handlers left on the dialog.
  return dialog->GetReturnCode();
}

TypePassword EnterPassword(const std::string& password) { return {password, std::nullopt, "Ok"}; }
TypePassword CancelPassword() { return {"", std::nullopt, "Cancel"}; }
TypePassword NewPassword(const std::string& password) {
  return {password, password, "Update Password Now"};
}
// Both entries are left empty; with `second_` set, a two-entry dialog is expected.
TypePassword CancelNewPassword() { return {"", "", "Cancel"}; }

}  // namespace guitest
