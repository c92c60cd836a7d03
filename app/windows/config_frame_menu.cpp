// The configuration window's menus: one table gives each command its menu, id, label and action,
// and one handler dispatches every command of the window on its id.
#include <wx/menu.h>

#include "windows/config_frame.h"
#include "windows/file_selectors.h"
#include "windows/unit_list_window.h"

// One row of the menu table: the title of the menu that holds the command, the id the toolkit
// reports on a click, the label shown, and the member that the handler calls.
struct QuorvelConfigFrame::MenuCommand {
  const char* menu;
  int id;
  const char* label;
  void (QuorvelConfigFrame::*action)();
};

// In menu order; the ids are those the commands have always had.
const QuorvelConfigFrame::MenuCommand QuorvelConfigFrame::menu_commands_[] = {
    {"File", 1, "Save Configuration", &QuorvelConfigFrame::SaveConfigurationFile},
    {"File", 2, "Load Configuration", &QuorvelConfigFrame::LoadConfigurationFile},
    {"File", 5, "Reset to Default", &QuorvelConfigFrame::ResetToDefault},
    {"File", 3, "Set Password", &QuorvelConfigFrame::ChangePasswordCommand},
    {"File", 4, "Show Log Window", &QuorvelConfigFrame::ShowLogWindow},
    {"File", 6, "Update Firmware", &QuorvelConfigFrame::UpdateFirmwareCommand},
    {"File", 7, "Close", &QuorvelConfigFrame::HideWindows},
    {"Help", 8, "Display Help", &QuorvelConfigFrame::DisplayHelp},
};

// A new menu starts whenever a command's title differs from the one before it, so each menu's
// commands must stay adjacent in the table; a title that came back later would get a second menu.
void QuorvelConfigFrame::BuildMenuBar() {
  auto* menus = new wxMenuBar;
  wxMenu* menu = nullptr;
  const char* title = nullptr;
  for (const MenuCommand& command : menu_commands_) {
    if (!menu || wxStrcmp(title, command.menu) != 0) {
      menu = new wxMenu;
      title = command.menu;
      menus->Append(menu, title);
    }
    menu->Append(command.id, command.label);
  }
  SetMenuBar(menus);
}

// The loop does not stop at a match: two commands that shared an id would both run, and an id that
// no row has does nothing.
void QuorvelConfigFrame::MenuBarProcessEvent(wxCommandEvent& event) {
  for (const MenuCommand& command : menu_commands_)
    if (command.id == event.GetId()) (this->*command.action)();
}

void QuorvelConfigFrame::SaveConfigurationFile() {
  const wxString path = ChooseFile(save_config_selector);
  // An empty path is a cancel and logs nothing. On a failed save, the refusal text names a value
  // with a line end, and is empty when the file could not be written.
  if (!path.empty() && !SaveConfig(path))
    log_window_->SetLog("Cannot open configuration file \nfor writing" + save_refusal_, true);
}

void QuorvelConfigFrame::LoadConfigurationFile() {
  const wxString path = ChooseFile(load_config_selector);
  // ReadConfig logs its own failures, so its result is not needed here.
  if (!path.empty()) ReadConfig(path);
}

void QuorvelConfigFrame::ChangePasswordCommand() { AskForNewPassword(); }

void QuorvelConfigFrame::UpdateFirmwareCommand() {
  const wxString path = ChooseFile(firmware_selector);
  if (!path.empty()) UploadFirmware(path);
}

void QuorvelConfigFrame::DisplayHelp() { list_window_->DisplayHelp(); }
