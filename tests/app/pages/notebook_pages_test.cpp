// Notebook pages taken out of the tabs and put back at their own place: the notebook counts and
// finds only the shown ones, and the hidden ones live on with their controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "gui_harness.h"
#include "pages/notebook_pages.h"
#include "serial_pages_fixture.h"

namespace {

using guitest::ProcessEventsUntil;
using guitest::ProcessPendingEvents;
using guitest::TabTitles;
using Titles = std::vector<std::string>;

// Each test starts with five panels, A to E, added in that order through NotebookPages, so each
// page's own place among the tabs is its letter's position.
class NotebookPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Pages");
    notebook_ = new wxNotebook(frame_, wxID_ANY);
    // The helper sits in a std::optional so that it can be built in place only after SetUp has
    // made the notebook it works on.
    tabs_.emplace(*notebook_);
    for (char name : {'A', 'B', 'C', 'D', 'E'}) {
      pages_.push_back(new wxPanel(notebook_));
      tabs_->Add(pages_.back(), wxString(name));
    }
    frame_->Show();
    ProcessEventsUntil([this] { return frame_->IsShownOnScreen(); });
  }

  // Maps 'A' to 'E' onto indexes 0 to 4; only those five letters are valid here.
  wxPanel* Page(char name) const { return pages_[static_cast<std::size_t>(name - 'A')]; }
  void Hide(const std::string& names) {
    for (char name : names) tabs_->Hide(Page(name));
  }
  void Show(const std::string& names) {
    for (char name : names) tabs_->Show(Page(name));
  }

  wxFrame* frame_ = nullptr;
  wxNotebook* notebook_ = nullptr;
  std::optional<NotebookPages> tabs_;
  std::vector<wxPanel*> pages_;
};

TEST_F(NotebookPagesTest, HiddenPagesLeaveTheTabsAndComeBackAtTheirPlace) {
  const struct {
    const char* hidden;
    const char* shown_again;
    Titles tabs;
  } cases[] = {
      {"", "", {"A", "B", "C", "D", "E"}},
      {"B", "", {"A", "C", "D", "E"}},
      {"BD", "", {"A", "C", "E"}},
      {"BD", "D", {"A", "C", "D", "E"}},
      {"BD", "DB", {"A", "B", "C", "D", "E"}},
      {"ABCDE", "", {}},
      {"ABCDE", "EA", {"A", "E"}},
      {"ABCDE", "CAE", {"A", "C", "E"}},
      {"A", "A", {"A", "B", "C", "D", "E"}},
      {"E", "E", {"A", "B", "C", "D", "E"}},
      {"BB", "CC", {"A", "C", "D", "E"}},  // hiding twice or showing a shown page: nothing more
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hidden " << c.hidden << ", shown again " << c.shown_again);
    // Every case starts from all five shown, so one case's result does not depend on the case
    // before it.
    Show("ABCDE");
    Hide(c.hidden);
    Show(c.shown_again);
    EXPECT_EQ(TabTitles(*notebook_), c.tabs);
    EXPECT_EQ(notebook_->GetPageCount(), c.tabs.size());
    for (char name : std::string("ABCDE")) {
      const bool shown =
          std::find(c.tabs.begin(), c.tabs.end(), std::string(1, name)) != c.tabs.end();
      EXPECT_EQ(tabs_->IsShown(Page(name)), shown) << name;
      // A hidden page must be absent from FindPage as well as from the tab titles, and
      // NotebookPages must agree with the notebook on which pages are shown.
      EXPECT_EQ(notebook_->FindPage(Page(name)) != wxNOT_FOUND, shown) << name;
    }
  }
}

TEST_F(NotebookPagesTest, PagesAddedOtherwiseStayBehind) {
  auto* late = new wxPanel(notebook_);
  notebook_->AddPage(late, "Late");
  Hide("CE");
  // C and E return to their own places ahead of "Late", which was added to the notebook directly,
  // bypassing the helper, and so stays last.
  Show("EC");
  EXPECT_EQ(TabTitles(*notebook_), (Titles{"A", "B", "C", "D", "E", "Late"}));
}

TEST_F(NotebookPagesTest, AShownAgainPageCanBeSelectedAndKeepsItsControls) {
  auto* field = new wxTextCtrl(Page('C'), wxID_ANY);
  field->ChangeValue("kept");
  Hide("C");
  // Hiding leaves the panel a child of the notebook, so its controls stay alive and can be changed
  // while the page has no tab.
  EXPECT_EQ(Page('C')->GetParent(), notebook_);
  EXPECT_EQ(field->GetValue(), "kept");
  field->ChangeValue("typed while hidden");
  Show("C");
  const int tab = notebook_->FindPage(Page('C'));
  // With all five pages shown again, C is back at its own place, the third tab.
  ASSERT_EQ(tab, 2);
  notebook_->SetSelection(static_cast<std::size_t>(tab));
  ProcessPendingEvents();
  EXPECT_EQ(notebook_->GetSelection(), 2);
  EXPECT_EQ(notebook_->GetCurrentPage(), Page('C'));
  EXPECT_EQ(field->GetValue(), "typed while hidden");
}

TEST_F(NotebookPagesTest, HiddenPagesGoWithTheNotebook) {
  Hide("BD");
  const wxWeakRef<wxPanel> hidden = Page('B');
  const wxWeakRef<wxPanel> shown = Page('C');
  frame_->Destroy();
  // Destroy runs the deletion later, so events are processed until both weak references have
  // emptied; B must go with the notebook even though it has no tab.
  ProcessEventsUntil([&] { return !hidden && !shown; });
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(shown);
}

}  // namespace
