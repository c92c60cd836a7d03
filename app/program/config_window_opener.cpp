// The opening of a configuration window: the radio-type request doubles as the password test,
// repeated with each password the user types until the device takes one or the user cancels.
#include "program/config_window_opener.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <wx/msgdlg.h>

#include "pages/row_fields.h"
#include "program/quorvel_app.h"
#include "radios/radio_windows.h"
#include "rmp/device_commands.h"
#include "windows/config_frame.h"
#include "windows/list_frame.h"
#include "windows/password_dialog.h"

namespace {

const char refused_caption[] = "Password error";
const char refused_text[] = "Password not accepted by Unit\n Please retype";
const char unknown_caption[] = "Unknown radio !";
const char unknown_text[] =
    "Warning: your radio type is not supported.\nOnly non radio parameters can be edited.";

using RadioTypeText = std::array<char, 1024>;

// Any nonzero status, a transport failure included, counts as a refused password.
bool DeviceTakes(int index, const wxString& password, RadioTypeText& radio_type) {
  const std::optional<std::string> bytes = DeviceBytes(password);
  int length = 0;
  return bytes && QUOR_GetRadioType(index, bytes->c_str(), radio_type, &length) == 0;
}

// The password the device took, the empty one first; none when the user cancelled.
std::optional<wxString> AcceptedPassword(QuorvelListFrame& list_window, int index,
                                         RadioTypeText& radio_type) {
  wxString password;
  PasswordDialog dialog(password, false);
  if (DeviceTakes(index, password, radio_type)) return password;
  std::unique_ptr<wxMessageDialog> refusal;
  while (dialog.ShowModal() != 0) {
    if (DeviceTakes(index, password, radio_type)) return password;
    if (!refusal)
      refusal = std::make_unique<wxMessageDialog>(&list_window, refused_text, refused_caption,
                                                  wxOK | wxICON_ERROR | wxCENTRE);
    refusal->ShowModal();
  }
  return std::nullopt;
}

ConfigWindowMaker WindowFor(QuorvelListFrame& list_window, const RadioTypeText& radio_type) {
  const std::string_view reported(radio_type.data(), strnlen(radio_type.data(), radio_type.size()));
  if (ConfigWindowMaker make = SupportedRadioWindow(reported)) return make;
  wxMessageDialog(&list_window, unknown_text, unknown_caption, wxOK | wxICON_ERROR | wxCENTRE)
      .ShowModal();
  return &NewUnknownConfigFrame;
}

}  // namespace

void OpenConfigWindow(QuorvelListFrame& list_window, int index) {
  RadioTypeText radio_type{};
  const std::optional<wxString> password = AcceptedPassword(list_window, index, radio_type);
  if (!password) return;
  QuorvelConfigFrame* window = WindowFor(list_window, radio_type)(index, &list_window, *password);
  list_window.AdoptUnitWindow(index, window);
  wxGetApp().Flush();
  // The window holds this password since it was built; it keeps it as it is.
  window->SetPassword(*password);
  window->ShowConfig();
}
