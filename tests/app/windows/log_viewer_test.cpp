// The message log window on its own: its build, the log kept apart from the display, the show
// step, the close box and the menu commands that need no device.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "log_owner_window.h"

namespace {

using guitest::CountingLogViewer;
using guitest::LogOwnerWindow;
using guitest::ProcessPendingEvents;

// The welcome line the viewer's log starts with; cases reset to it with SetLog(kWelcome, false),
// which leaves the field unchanged.
constexpr char kWelcome[] = "Welcome to the Message Log.\n";

// Each test builds a fresh LogOwnerWindow with index 0 and the name "Loading bay". The viewer
// under test is the one that owner holds, and its title begins with that name.
class LogViewerTest : public testing::Test {
 protected:
  // owner_ is declared before log_, so it is built first and log_ can bind to the viewer returned
  // by owner_->Log().
  LogViewerTest() : owner_(new LogOwnerWindow(0, "Loading bay")), log_(owner_->Log()) {}

  // What the text field shows.
  std::string Display() const { return Field()->GetValue().utf8_string(); }
  // The log the viewer keeps apart from its text field, read through MessageLog and turned to
  // UTF-8 so it can be compared with plain strings.
  std::string Log() const { return log_.MessageLog().utf8_string(); }
  // Returns the first wxTextCtrl among the viewer's children, or nullptr if there is none. The
  // build test checks that there is exactly one.
  wxTextCtrl* Field() const {
    for (wxWindow* child : log_.GetChildren())
      if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return field;
    return nullptr;
  }
  // Feeds a menu event with this id straight into the viewer's handlers, as a click on a File item
  // would, without opening the menu. Ids that no item has still reach the handler.
  void Menu(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&log_);
    log_.HandleWindowEvent(command);
  }

  LogOwnerWindow* owner_;
  CountingLogViewer& log_;
};

// Checks the window as built: hidden, with no parent, with a default frame style, and with the
// welcome line in both the log and the field.
TEST_F(LogViewerTest, IsBuiltHiddenWithTheWelcomeLineTitleMenuAndTextField) {
  EXPECT_FALSE(log_.IsShown());
  EXPECT_EQ(log_.GetParent(), nullptr);
  EXPECT_EQ(log_.GetTitle(), "Loading bay    Message Log");
  EXPECT_EQ(log_.GetSize(), wxSize(300, 200));
  EXPECT_EQ(log_.GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE, wxDEFAULT_FRAME_STYLE);
  EXPECT_EQ(Log(), kWelcome);

  // The menu bar is left out, so the check below sees only the windows the viewer added itself.
  std::vector<wxWindow*> children;
  for (wxWindow* child : log_.GetChildren())
    if (child != log_.GetMenuBar()) children.push_back(child);
  ASSERT_EQ(children.size(), 1u) << "the text field is the only child";
  ASSERT_EQ(children[0], Field());
  EXPECT_TRUE(Field()->IsMultiLine());
  EXPECT_FALSE(Field()->IsEditable());
  EXPECT_EQ(Display(), kWelcome);

  wxMenuBar* menus = log_.GetMenuBar();
  ASSERT_NE(menus, nullptr);
  ASSERT_EQ(menus->GetMenuCount(), 1u);
  EXPECT_EQ(menus->GetMenuLabelText(0), "File");
  // Items in menu order, which is not id order: id 3, "Show Message Log", comes last, after ids 4
  // and 5.
  const struct {
    int id;
    const char* label;
  } items[] = {{1, "Read Event Log"}, {2, "Clear Event Log"}, {4, "Read Association Log"},
               {5, "Read Forward Table"}, {3, "Show Message Log"}};
  const wxMenuItemList& listed = menus->GetMenu(0)->GetMenuItems();
  ASSERT_EQ(listed.size(), std::size(items));
  auto item = listed.begin();
  for (const auto& expected : items) {
    EXPECT_EQ((*item)->GetId(), expected.id);
    EXPECT_EQ((*item)->GetItemLabelText(), expected.label);
    EXPECT_EQ((*item)->GetKind(), wxITEM_NORMAL);
    ++item;
  }
}

// The false flag changes only the log. The field keeps the welcome text it got at build, and no
// show or raise happens.
TEST_F(LogViewerTest, WithoutShowTheLogChangesAndTheDisplayDoesNot) {
  const struct {
    const char* name;
    std::function<void(LogViewer&)> change;
    const char* log;
  } cases[] = {
      {"SetLog", [](LogViewer& l) { l.SetLog("replaced\n", false); }, "replaced\n"},
      {"AppendText", [](LogViewer& l) { l.AppendText("after\n", false); },
       "Welcome to the Message Log.\nafter\n"},
      {"PrependText", [](LogViewer& l) { l.PrependText("before\n", false); },
       "before\nWelcome to the Message Log.\n"},
  };
  // Each case starts again from the welcome log, so each expected log is that line with one change
  // applied.
  for (const auto& c : cases) {
    log_.SetLog(kWelcome, false);
    c.change(log_);
    EXPECT_EQ(Log(), c.log) << c.name;
    EXPECT_EQ(Display(), kWelcome) << c.name;
    EXPECT_FALSE(log_.IsShown()) << c.name;
  }
  // shown and raised are counters kept by CountingLogViewer; both stay at zero when no step asks
  // to show.
  EXPECT_EQ(log_.shown + log_.raised, 0);

  // With no text and show set, the current log is copied into the field. That log is the one left
  // by the last case, PrependText.
  log_.SetLog(std::nullopt, true);
  EXPECT_EQ(Display(), "before\nWelcome to the Message Log.\n") << "the newest text first";
}

TEST_F(LogViewerTest, WithShowTheWholeLogIsDisplayedAndTheWindowShownAndRaised) {
  const struct {
    const char* name;
    std::function<void(LogViewer&)> change;
    const char* log;
  } cases[] = {
      {"SetLog", [](LogViewer& l) { l.SetLog("replaced\n", true); }, "replaced\n"},
      {"AppendText", [](LogViewer& l) { l.AppendText("after\n", true); },
       "Welcome to the Message Log.\nafter\n"},
      {"PrependText", [](LogViewer& l) { l.PrependText("before\n", true); },
       "before\nWelcome to the Message Log.\n"},
      {"SetLog none", [](LogViewer& l) { l.SetLog(std::nullopt, true); }, kWelcome},
      {"AppendText none", [](LogViewer& l) { l.AppendText(std::nullopt, true); }, kWelcome},
      {"PrependText none", [](LogViewer& l) { l.PrependText(std::nullopt, true); }, kWelcome},
  };
  // Before each case the window is hidden and the field is set to differ from the log. A case only
  // passes if its show step rewrites the field from the whole log.
  for (const auto& c : cases) {
    log_.Hide();
    log_.SetLog(kWelcome, false);
    log_.SetText("something else", false);
    // The counters are read after the setup, so each case must add exactly one show and one raise.
    const int shown = log_.shown, raised = log_.raised;
    c.change(log_);
    EXPECT_EQ(Log(), c.log) << c.name;
    // The "none" cases leave the log unchanged but still copy all of it into the field.
    EXPECT_EQ(Display(), c.log) << c.name;
    EXPECT_TRUE(log_.IsShown()) << c.name;
    EXPECT_EQ(log_.shown, shown + 1) << c.name;
    EXPECT_EQ(log_.raised, raised + 1) << c.name;
  }
}

// SetText writes only the field; the log stays as it was.
TEST_F(LogViewerTest, SetTextReplacesTheDisplayAndKeepsTheLog) {
  log_.SetLog("the log\n", false);
  log_.SetText("a device text", false);
  EXPECT_EQ(Display(), "a device text");
  EXPECT_EQ(Log(), "the log\n");
  EXPECT_FALSE(log_.IsShown());

  // With no text, SetText leaves the field as it is and only shows and raises the window.
  log_.SetText(std::nullopt, true);
  EXPECT_EQ(Display(), "a device text") << "none only shows and raises";
  EXPECT_TRUE(log_.IsShown());
  EXPECT_EQ(log_.raised, 1);

  log_.SetText("another text", true);
  EXPECT_EQ(Display(), "another text");
  EXPECT_EQ(Log(), "the log\n");
  // Each call with show set raises again, so the count grows from 1 to 2.
  EXPECT_EQ(log_.raised, 2);
}

// A count past the end empties the log, and a count of zero or below leaves it unchanged. After
// FromUTF8 the count is in characters, not bytes: in the last case one step removes the two-byte
// sequence and leaves "h".
TEST_F(LogViewerTest, BackspaceRemovesFromTheEndOfTheLogOnly) {
  const struct {
    const char* log;
    int n;
    const char* left;
  } cases[] = {
      {"abc", 1, "ab"}, {"abc", 3, ""}, {"abc", 5, ""}, {"abc", 0, "abc"},
      {"abc", -1, "abc"}, {"", 2, ""}, {"h\xc3\xa9", 1, "h"},
  };
  for (const auto& c : cases) {
    // SetLog shows the text, so the field holds the whole log before Backspace runs.
    log_.SetLog(wxString::FromUTF8(c.log), true);
    log_.Backspace(c.n);
    EXPECT_EQ(Log(), c.left) << c.log << " less " << c.n;
    // Backspace does not show, so the field still holds the text as it was before the removal.
    EXPECT_EQ(Display(), c.log) << "the display is not refreshed";
  }
}

// As the firmware update writes them: "Percent Loaded : " and the latest percent in "%2d" form.
TEST_F(LogViewerTest, ProgressLinesShowTheLatestPercent) {
  // Trace: "Percent Loaded :   " ends in three blanks. Backspace(2) leaves one blank, and
  // appending " 5" gives "Percent Loaded :  5". The next step removes " 5" and appends "50". The
  // one after that removes "50" and appends "100", so the line grows by one character.
  log_.SetLog("Sending Component to Unit...\n", true);
  log_.AppendText("Percent Loaded :   ", true);
  const struct {
    const char* percent;
    const char* line;
  } steps[] = {{" 5", "Percent Loaded :  5"}, {"50", "Percent Loaded : 50"},
               {"100", "Percent Loaded : 100"}};
  // Each step removes the two characters the previous step wrote, so the last one is "100" written
  // where "50" stood.
  for (const auto& step : steps) {
    log_.Backspace(2);
    log_.AppendText(step.percent, true);
    EXPECT_EQ(Display(), std::string("Sending Component to Unit...\n") + step.line);
  }
}

// The show step changes only the end of the field that differs from the log: wherever a click
// left the cursor or a selection in the field, the field shows the log.
TEST_F(LogViewerTest, TheDisplayFollowsTheLogWhereverACursorOrSelectionIsInTheField) {
  // Each case moves the cursor or selection in the field, as a click would, before the field is
  // updated.
  const struct {
    const char* name;
    std::function<void(wxTextCtrl&)> click;
  } cases[] = {
      {"nothing", [](wxTextCtrl&) {}},
      {"cursor at the start", [](wxTextCtrl& field) { field.SetInsertionPoint(0); }},
      {"cursor in the middle", [](wxTextCtrl& field) { field.SetInsertionPoint(4); }},
      {"text selected", [](wxTextCtrl& field) { field.SetSelection(2, 7); }},
  };
  for (const auto& c : cases) {
    log_.SetLog("Sending Component to Unit...\nPercent Loaded :   ", true);
    // The click is made before the append path and again before a full SetLog, so both updates run
    // with the cursor moved.
    c.click(*Field());
    log_.Backspace(2);
    log_.AppendText("42", true);
    // Trace: the three trailing blanks minus two leave "Percent Loaded : ", and appending "42"
    // completes the line wherever the cursor stood.
    EXPECT_EQ(Display(), "Sending Component to Unit...\nPercent Loaded : 42") << c.name;
    c.click(*Field());
    log_.SetLog("Sent.\n", true);
    EXPECT_EQ(Display(), "Sent.\n") << c.name;
  }
}

// Closing from the title bar hides the viewer and keeps its log. A later show step uses the same
// window.
TEST_F(LogViewerTest, TheCloseBoxOnlyHidesItAndALaterShowBringsItBack) {
  log_.SetLog("kept\n", true);
  // GTK maps a shown window asynchronously, and the map notice would show it again after a
  // close that came too early; a user's click comes long after it.
  guitest::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
  ASSERT_TRUE(log_.IsShownOnScreen());
  // Close reports success even though the window stays alive.
  EXPECT_TRUE(log_.Close());
  ProcessPendingEvents();
  EXPECT_FALSE(log_.IsShown());
  // The viewer is still among the top-level windows, so it was only hidden.
  EXPECT_NE(wxTopLevelWindows.Find(&log_), nullptr) << "not destroyed";
  EXPECT_EQ(Log(), "kept\n");

  // The next show step puts it back on screen with the new log in the field.
  log_.SetLog("new\n", true);
  EXPECT_TRUE(log_.IsShown());
  EXPECT_EQ(Display(), "new\n");
}

// Menu id 3 puts the log back into the field over a device text and shows the window. The title
// becomes "GUI Message Log", not the "Message Log" it had when built.
TEST_F(LogViewerTest, ShowMessageLogBringsTheLogBackUnderTheMessageLogTitle) {
  log_.SetLog("the log\n", false);
  log_.SetText("a device text", false);
  Menu(3);
  EXPECT_EQ(Display(), "the log\n");
  EXPECT_EQ(Log(), "the log\n");
  EXPECT_EQ(log_.GetTitle(), "Loading bay    GUI Message Log");
  EXPECT_TRUE(log_.IsShown());
  EXPECT_EQ(log_.raised, 1);
}

// Id 6 has no menu item. It still changes the title, but it leaves the field, the log and the
// hidden state alone.
TEST_F(LogViewerTest, AnyOtherMenuIdOnlySetsTheTitle) {
  log_.SetText("a device text", false);
  Menu(6);
  EXPECT_EQ(log_.GetTitle(), "Loading bay    GUI Message Log");
  EXPECT_EQ(Display(), "a device text");
  EXPECT_EQ(Log(), kWelcome);
  EXPECT_FALSE(log_.IsShown());
}

// With nothing listed (no scan ran in this binary) the owner's index names no device: the
// commands fail as for a device that does not answer, without asking the device API.
TEST_F(LogViewerTest, AnIndexThatNamesNoListedDeviceFailsEveryDeviceCommand) {
  // Each device command's failure text; it replaces the log rather than being added to it.
  const struct {
    int id;
    const char* failure;
  } cases[] = {{1, "Reading log failed. \n"},
               {2, "Clearing log failed. \n"},
               {4, "Reading association log failed. \n"},
               {5, "Reading forward table failed. \n"}};
  // Index 0 is tried as well: with no device listed, even the first index names nothing.
  for (int index : {0, -1, 7}) {
    owner_->SetIndex(index);
    for (const auto& c : cases) {
      // The log starts as "before\n" and is not shown, so a case only passes if the failure text
      // replaces the log and the command shows the window.
      log_.SetLog("before\n", false);
      Menu(c.id);
      EXPECT_EQ(Log(), c.failure) << c.id;
      EXPECT_EQ(Display(), c.failure) << c.id;
      EXPECT_EQ(log_.GetTitle(), "Loading bay    GUI Message Log") << c.id;
      EXPECT_TRUE(log_.IsShown()) << c.id;
    }
  }
}


}  // namespace
