// The message log window of a configuration window: it keeps the window's running message log
// and shows either that log or a text read from the device in one read-only text field.
#pragma once

#include <cstddef>
#include <optional>

#include <wx/frame.h>
#include <wx/string.h>

#include "pages/message_log.h"

class UnitWindow;
class wxTextCtrl;

class LogViewer : public wxFrame, public MessageLog {
 public:
  // Built hidden and without a parent, titled after the owner's station name, with the welcome
  // line in its log and on display. The owner outlives it: it destroys its log window.
  explicit LogViewer(UnitWindow& window);

  // The first four change the log or the display only when given a text. With `show` set, the
  // window is then shown and raised, and the three log operations first put the whole log into
  // the text field; otherwise the field keeps what it shows.
  void SetLog(const std::optional<wxString>& text, bool show) override;
  void AppendText(const std::optional<wxString>& text, bool show);
  void PrependText(const std::optional<wxString>& text, bool show);
  // Shows `text` in the field instead of the log, which stays as it is.
  void SetText(const std::optional<wxString>& text, bool show);
  // Removes the last `n` characters of the log, fewer when it is shorter; the display stays.
  void Backspace(int n);

  const wxString& MessageLog() const { return log_; }

  void OnCloseWindow(wxCloseEvent& event);
  void MenuBarProcessEvent(wxCommandEvent& event);

 private:
  struct MenuCommand;
  struct DeviceText;
  static const MenuCommand menu_[5];
  static const DeviceText event_log_, association_log_, forward_table_;

  void ShowLog(bool show);
  void PutLogInField();
  void ForgetShownPrefix();
  void ShowAndRaise();
  void SetTitleSuffix(const char* suffix);
  void ShowDeviceText(const DeviceText& text);
  void ReadEventLog();
  void ClearEventLog();
  void ReadAssociationLog();
  void ReadForwardTable();
  void ShowMessageLog();

  UnitWindow& window_;
  wxTextCtrl* text_;
  wxString log_;  // grows without a limit; the display is a separate copy
  // How many leading characters of the log the text field still shows as they are, when it shows
  // the log at all: the show step then puts in only what changed, so that a long update's
  // progress lines do not cost the whole log each.
  std::optional<std::size_t> shown_log_prefix_;
  // What the field shows after that prefix: the field holds the log's prefix and then these.
  wxString shown_past_prefix_;
};
