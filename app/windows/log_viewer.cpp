// The message log window: the log and its display, the File menu with the device's texts.
#include "log_viewer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "device_commands.h"
#include "device_texts.h"
#include "unit_window.h"

namespace {

// Every title is the station name followed by one of these; each begins with four blanks.
constexpr char kOpenedTitle[] = "    Message Log";
constexpr char kMessageLogTitle[] = "    GUI Message Log";

}  // namespace

struct LogViewer::MenuCommand {
  int id;
  const char* label;
  void (LogViewer::*action)();
};

// One of the device's texts: how it is read, the title it is shown under, and the line that
// replaces the log when it cannot be read.
struct LogViewer::DeviceText {
  std::uint8_t (*read)(int index, quor_log_text text);
  const char* title;
  const char* failure;
};

// In menu order, which is not the order of the ids.
const LogViewer::MenuCommand LogViewer::menu_[5] = {
    {1, "Read Event Log", &LogViewer::ReadEventLog},
    {2, "Clear Event Log", &LogViewer::ClearEventLog},
    {4, "Read Association Log", &LogViewer::ReadAssociationLog},
    {5, "Read Forward Table", &LogViewer::ReadForwardTable},
    {3, "Show Message Log", &LogViewer::ShowMessageLog},
};

const LogViewer::DeviceText LogViewer::event_log_ = {
    QUOR_ReadEventLog, "    Unit Event Log", "Reading log failed. \n"};
const LogViewer::DeviceText LogViewer::association_log_ = {
    QUOR_ReadRoamLog, "    Unit Association Log", "Reading association log failed. \n"};
const LogViewer::DeviceText LogViewer::forward_table_ = {
    QUOR_ReadForwardTable, "    Unit Forward Table", "Reading forward table failed. \n"};

LogViewer::LogViewer(UnitWindow& window)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, 200)),
      window_(window) {
  auto* file = new wxMenu;
  for (const MenuCommand& command : menu_) file->Append(command.id, command.label);
  auto* menus = new wxMenuBar;
  menus->Append(file, "File");
  SetMenuBar(menus);
  Bind(wxEVT_MENU, &LogViewer::MenuBarProcessEvent, this);

  // The only child, so the frame gives it the whole client area.
  text_ = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY);
  SetTitleSuffix(kOpenedTitle);
  SetLog("Welcome to the Message Log.\n", false);
  SetText(log_, false);
  Bind(wxEVT_CLOSE_WINDOW, &LogViewer::OnCloseWindow, this);
}

void LogViewer::SetLog(const std::optional<wxString>& text, bool show) {
  if (text) log_ = *text;
  ShowLog(show);
}

void LogViewer::AppendText(const std::optional<wxString>& text, bool show) {
  if (text) log_ += *text;
  ShowLog(show);
}

void LogViewer::PrependText(const std::optional<wxString>& text, bool show) {
  if (text) log_.insert(0, *text);
  ShowLog(show);
}

void LogViewer::SetText(const std::optional<wxString>& text, bool show) {
  if (text) {
    text_->ChangeValue(*text);
    field_log_.reset();
  }
  if (show) ShowAndRaise();
}

void LogViewer::Backspace(int n) {
  if (n <= 0) return;
  const auto removed = std::min(log_.length(), static_cast<std::size_t>(n));
  log_.erase(log_.length() - removed);
}

void LogViewer::OnCloseWindow(wxCloseEvent&) { Hide(); }

void LogViewer::MenuBarProcessEvent(wxCommandEvent& event) {
  SetTitleSuffix(kMessageLogTitle);
  for (const MenuCommand& command : menu_)
    if (command.id == event.GetId()) (this->*command.action)();
}

// The show step: the whole log into the field, then the window to the front.
void LogViewer::ShowLog(bool show) {
  if (!show) return;
  PutLogInField();
  ShowAndRaise();
}

// Only what differs from the log that the field shows is replaced, at its end: a progress line
// of a firmware update, many a second, then changes the last characters, and the toolkit lays
// out and draws that one line again instead of the whole field. The text goes in at the cursor,
// which is kept at the end with nothing selected (a click in the field may have moved it).
void LogViewer::PutLogInField() {
  if (!field_log_) {
    text_->ChangeValue(log_);
    text_->SetInsertionPointEnd();
    field_log_ = log_;
    return;
  }
  const wxString& shown = *field_log_;
  const std::size_t common = std::min(shown.length(), log_.length());
  std::size_t same = 0;
  while (same < common && shown[same] == log_[same]) ++same;
  if (same == shown.length() && same == log_.length()) return;
  long from = 0, to = 0;
  text_->GetSelection(&from, &to);
  if (from != to || to != text_->GetLastPosition()) text_->SetInsertionPointEnd();
  text_->Remove(static_cast<long>(same), static_cast<long>(shown.length()));
  text_->WriteText(log_.Mid(same));
  field_log_ = log_;
}

// A window that has the focus is in front already; raising it again would cost the display a
// round trip for every progress line of a firmware update.
void LogViewer::ShowAndRaise() {
  Show();
  if (!IsActive()) Raise();
}

void LogViewer::SetTitleSuffix(const char* suffix) { SetTitle(window_.StationName() + suffix); }

// The device is named by the owner's index at this moment, so that a rescan that moved it to
// another row is followed. While the index names another device (a rescan failed part-way), the
// command fails as for a device that does not answer.
void LogViewer::ShowDeviceText(const DeviceText& text) {
  std::array<char, QUOR_LOG_SIZE> buffer{};
  if (!window_.NamesItsDevice() || text.read(window_.GetIndex(), buffer) != 0) {
    SetLog(text.failure, true);
    return;
  }
  SetTitleSuffix(text.title);
  SetText(BytesToText(std::string_view(buffer.data(), strnlen(buffer.data(), buffer.size()))),
          true);
}

void LogViewer::ReadEventLog() { ShowDeviceText(event_log_); }
void LogViewer::ReadAssociationLog() { ShowDeviceText(association_log_); }
void LogViewer::ReadForwardTable() { ShowDeviceText(forward_table_); }

void LogViewer::ClearEventLog() {
  const bool cleared = window_.NamesItsDevice() && QUOR_ClearEventLog(window_.GetIndex()) == 0;
  SetLog(cleared ? "Event log cleared .\n" : "Clearing log failed. \n", true);
}

void LogViewer::ShowMessageLog() { SetLog(std::nullopt, true); }
