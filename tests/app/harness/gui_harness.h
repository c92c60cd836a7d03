// The in-process GUI test harness: a registered test application under Xvfb, pending-event
// processing between steps, a count of the product's own passes of it, scripted modal dialogs,
// GTK's layout faults as failures and the recorded exit status.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/string.h>

// wxTEST_DIALOG names its hook class through this macro when it expands, in a test body.
#define wxTEST_DIALOG_HOOK_CLASS guitest::GtestDialogHook
#include <wx/testing.h>

namespace guitest {

// Dispatches everything pending, native and toolkit events and idle processing alike, so that a
// destroyed top-level window is really deleted before the test goes on.
void ProcessPendingEvents();

// Processes pending events until `condition` holds or `limit` passes; returns whether it held.
// GTK maps a shown top-level window asynchronously: a test that closes one must first wait for it.
bool ProcessEventsUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(3));

// While it lives, counts the passes of the product's nested event processing (every full pass and
// every pass of a firmware update that leaves the layout for later, as the product's pass hook
// tells them) and runs `at_each_pass` at the end of each. One at a time.
class EventPassWatch {
 public:
  explicit EventPassWatch(std::function<void()> at_each_pass = {});
  ~EventPassWatch();
  EventPassWatch(const EventPassWatch&) = delete;
  EventPassWatch& operator=(const EventPassWatch&) = delete;

  int passes() const { return passes_; }

 private:
  void PassEnded();

  std::function<void()> at_each_pass_;
  int passes_ = 0;
};

// The status the program tried to end with since the last call, if it tried. A status left
// untaken at the end of a test fails that test.
std::optional<int> TakeExitStatus();

// Thrown where a dialog that the test did not expect is shown, once the failure that names it was
// reported: no answer would end every caller (Cancel is "go on" to a dialog whose Cancel gives
// 0), so the code that showed it is left at once. An event handler that showed it ends there and
// the test goes on; code the test called itself ends the test.
class UnexpectedDialog : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// wxTEST_DIALOG's hook: failures become gtest failures at the macro's line, and a dialog that no
// expectation answers is refused with UnexpectedDialog instead of waiting for a user who is not
// there.
class GtestDialogHook : public wxTestingModalHook {
 public:
  GtestDialogHook(const char* file, int line, const char* function)
      : wxTestingModalHook(file, line, function), file_(file), line_(line) {}

 protected:
  int Enter(wxDialog* dialog) override;
  void ReportFailure(const wxString& message) override;
  wxString DescribeUnexpectedDialog(wxDialog* dialog) const override;

 private:
  const char* file_;
  int line_;
};

// A message box with exactly this caption and text, answered with `answer` (wxID_OK, wxID_YES,
// wxID_NO). When `style` is given, the box's style flags are stored there.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
 public:
  ExpectMessageBox(const wxString& caption, const wxString& message, int answer,
                   long* style = nullptr)
      : caption_(caption), message_(message), answer_(answer), style_(style) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override;
  wxString GetDefaultDescription() const override;

 private:
  wxString caption_;
  wxString message_;
  int answer_;
  long* style_;
};

// Runs the toolkit's events until the GTK chooser inside `dialog` has no timer or other event
// source of its own left (at most a few seconds). The chooser arms such sources while it is
// built, one of them 300 ms after its name field was set; a chooser destroyed before they ran has
// them run on a disposed widget, which GTK reports as critical. A person answers a dialog only
// after it has settled.
void LetFileChooserSettle(wxFileDialog* dialog);

// A file dialog answered with `path`. The GTK chooser takes a path set from code only after its
// own events ran, so this waits until the dialog reports the path before it answers; answering at
// once (as wxExpectModal<wxFileDialog> does) makes wxFileSelector read an empty path. A chooser
// without wxFD_SAVE selects only a file that exists, so a test creates the file first.
class ExpectFileSelection : public wxExpectModalBase<wxFileDialog, ExpectFileSelection> {
 public:
  explicit ExpectFileSelection(const wxString& path, int answer = wxID_OK)
      : path_(path), answer_(answer) {}

  // The same answer with the filter `index` of the dialog's wildcard chosen first. A copy:
  // wxTEST_DIALOG keeps its expectations only as long as temporaries.
  ExpectFileSelection WithFilter(int index) const {
    ExpectFileSelection answer = *this;
    answer.filter_ = index;
    return answer;
  }

 protected:
  int OnInvoked(wxFileDialog* dialog) const override;

 private:
  wxString path_;
  int answer_;
  std::optional<int> filter_;
};

// Runs `action`, which shows one message box, and lets the box show itself on the screen instead
// of answering it through wxTEST_DIALOG: once it is mapped and has placed its focus, Enter is
// pressed and released in it, as a user presses it. The box must have this caption and text.
void PressEnterInMessageBox(const std::function<void()>& action, const wxString& caption,
                            const wxString& message);

// What a test binary needs before its tests run.
struct HarnessNeeds {
  bool display = true;       // GTK initialised on the display that scripts/with-xvfb made
  bool test_network = false; // refuse to run outside scripts/testnet's host namespace
};

// The body of every test binary's main. A test listing needs neither display nor network.
int RunTests(int argc, char** argv, HarnessNeeds needs);

}  // namespace guitest
