// The message log window: the log and its display, the File menu with the device's texts.
#include "windows/log_viewer.h"

#include <algorithm>
#include <optional>
#include <string>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "rmp/device_commands.h"
#include "windows/device_logs.h"
#include "windows/device_texts.h"
#include "windows/unit_window.h"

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
  DeviceLogRead read;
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
  // The field covers the frame's own background, which is drawn as the theme draws it: without
  // the erase step that no handler of this frame takes, for which the toolkit would build a
  // drawing context at every frame it draws, many a second while a firmware update's progress
  // line changes.
  SetBackgroundStyle(wxBG_STYLE_SYSTEM);
  SetTitleSuffix(kOpenedTitle);
  SetLog("Welcome to the Message Log.\n", false);
  SetText(log_, false);
  Bind(wxEVT_CLOSE_WINDOW, &LogViewer::OnCloseWindow, this);
}

void LogViewer::SetLog(const std::optional<wxString>& text, bool show) {
  if (text) {
    ForgetShownPrefix();
    log_ = *text;
  }
  ShowLog(show);
}

void LogViewer::AppendText(const std::optional<wxString>& text, bool show) {
  if (text) log_ += *text;
  ShowLog(show);
}

void LogViewer::PrependText(const std::optional<wxString>& text, bool show) {
  if (text) {
    ForgetShownPrefix();
    log_.insert(0, *text);
  }
  ShowLog(show);
}

void LogViewer::SetText(const std::optional<wxString>& text, bool show) {
  if (text) {
    text_->ChangeValue(*text);
    shown_log_prefix_.reset();
    shown_past_prefix_.clear();
  }
  if (show) ShowAndRaise();
}

void LogViewer::Backspace(int n) {
  if (n <= 0) return;
  const auto removed = std::min(log_.length(), static_cast<std::size_t>(n));
  const std::size_t kept = log_.length() - removed;
  if (shown_log_prefix_ && *shown_log_prefix_ > kept) {
    shown_past_prefix_.insert(0, log_.Mid(kept, *shown_log_prefix_ - kept));
    shown_log_prefix_ = kept;
  }
  log_.erase(kept);
}

// The whole log is about to change: what the field shows is all past the prefix.
void LogViewer::ForgetShownPrefix() {
  if (!shown_log_prefix_) return;
  shown_past_prefix_.insert(0, log_.Left(*shown_log_prefix_));
  shown_log_prefix_ = 0;
}

void LogViewer::OnCloseWindow(wxCloseEvent&) { Hide(); }

void LogViewer::MenuBarProcessEvent(wxCommandEvent& event) {
  SetTitleSuffix(kMessageLogTitle);
  for (const MenuCommand& command : menu_)
    if (command.id == event.GetId()) (this->*command.action)();
}

// The show step: the log into the field, then the window to the front.
void LogViewer::ShowLog(bool show) {
  if (!show) return;
  PutLogInField();
  ShowAndRaise();
}

// Only what changed since the field last showed the log is replaced, at its end: a progress
// line of a firmware update, many a second, then changes the last characters, and the toolkit
// lays out and draws that one line again instead of the whole field; a log that grows costs each
// line the same, since only the characters past what the field still shows as the log has
// them are compared. The text goes in at the cursor, which is kept at the end with nothing selected
// (a click in the field may have moved it), so that the newest line stays in view.
void LogViewer::PutLogInField() {
  if (!shown_log_prefix_) {
    text_->ChangeValue(log_);
    text_->SetInsertionPointEnd();
    shown_log_prefix_ = log_.length();
    return;
  }
  // What the field shows past that prefix is compared with the log too: most progress lines
  // take two characters off and put the same two back, which changes nothing on the screen.
  const std::size_t prefix = *shown_log_prefix_;
  const std::size_t shown = prefix + shown_past_prefix_.length();
  std::size_t same = prefix;
  while (same < shown && same < log_.length() && shown_past_prefix_[same - prefix] == log_[same])
    ++same;
  shown_log_prefix_ = log_.length();
  shown_past_prefix_.clear();
  if (same == shown && same == log_.length()) return;
  long from = 0, to = 0;
  text_->GetSelection(&from, &to);
  if (from != to || to != static_cast<long>(shown)) text_->SetInsertionPointEnd();
  text_->Remove(static_cast<long>(same), static_cast<long>(shown));
  text_->WriteText(log_.Mid(same));
}

// A window that has the focus is in front already; raising it again would cost the display a
// round trip for every progress line of a firmware update.
void LogViewer::ShowAndRaise() {
  Show();
  if (!IsActive()) Raise();
}

void LogViewer::SetTitleSuffix(const char* suffix) { SetTitle(window_.StationName() + suffix); }

// While the owner's index names another device (a rescan failed part-way), the command fails as
// for a device that does not answer.
void LogViewer::ShowDeviceText(const DeviceText& text) {
  const std::optional<std::string> bytes = ReadDeviceLog(window_.Device(), text.read);
  if (!bytes) {
    SetLog(text.failure, true);
    return;
  }
  SetTitleSuffix(text.title);
  SetText(BytesToText(*bytes), true);
}

void LogViewer::ReadEventLog() { ShowDeviceText(event_log_); }
void LogViewer::ReadAssociationLog() { ShowDeviceText(association_log_); }
void LogViewer::ReadForwardTable() { ShowDeviceText(forward_table_); }

void LogViewer::ClearEventLog() {
  const bool cleared = window_.Device().Send(QUOR_ClearEventLog) == 0;
  SetLog(cleared ? "Event log cleared .\n" : "Clearing log failed. \n", true);
}

void LogViewer::ShowMessageLog() { SetLog(std::nullopt, true); }
