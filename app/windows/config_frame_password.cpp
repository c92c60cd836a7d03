// The commands that change what the device keeps outside its configuration rows: a new password,
// followed by a restart with it, and the factory defaults, followed by a new reading.
#include <wx/msgdlg.h>

#include "rmp/device_commands.h"
#include "rmp/discovery.h"
#include "windows/config_frame.h"
#include "windows/password_dialog.h"

namespace {

const char restart_refused[] =
    "WARNING : Password change didn't work on unit side !\n You might have to reset and clear "
    "the unit password";
const char defaults_question[] =
    "Warning: you are about to reset\n your unit to factory default. \n Do you want to proceed ?";

}  // namespace

bool QuorvelConfigFrame::AskForNewPassword() {
  wxString typed;
  PasswordDialog dialog(typed, true);
  if (dialog.ShowModal() == 0) return false;
  if (const char* refusal = NewPasswordRefusal(typed.ToStdWstring()))
    log_window_->SetLog(refusal, true);
  else
    ChangePassword(typed);
  return true;
}

// The write authenticates with the old password and carries the new one as the row's value.
void QuorvelConfigFrame::ChangePassword(const wxString& new_password) {
  quor_config& password_row = device_.PasswordRow();
  const auto old_password = password_row.value;
  SetPassword(new_password);
  const std::uint8_t written = device_.Send([&](int index) {
    return QUOR_WriteConfig(index, old_password.data(), &password_row, 1);
  });
  if (written != 0) {
    log_window_->SetLog("Password change failed !\nOld password still in use.", true);
    password_row.value = old_password;
    return;
  }
  // Only a restart that the device refuses tells that the new password did not take; one that
  // goes unanswered is the device restarting.
  const bool refused = device_.Send(QUOR_ResetQuor) == 1;
  log_window_->SetLog(refused ? restart_refused : "Password updated", true);
}

// No is the default answer: Enter alone must not reset the device.
void QuorvelConfigFrame::ResetToDefault() {
  wxMessageDialog question(nullptr, defaults_question, wxString(),
                           wxYES_NO | wxNO_DEFAULT | wxICON_ERROR | wxCENTRE);
  if (question.ShowModal() != wxID_YES) return;
  device_.Send(QUOR_WriteConfigDefault);
  ShowConfig();
}

bool QuorvelConfigFrame::AskForPassword() {
  wxString typed;
  PasswordDialog dialog(typed, false);
  if (dialog.ShowModal() == 0) return false;
  SetPassword(typed);
  return true;
}
