// The configuration window as its constructor leaves it: hidden, titled, sized, with its menus,
// buttons and notebook, and the device flags from the product-component request.
#include <wx/menu.h>
#include <wx/notebook.h>

#include "config_window_fixture.h"
#include "desktop_database.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"

namespace guitest {
namespace {

using nlohmann::json;

// OpenWindow() builds the window for the first listed device without showing it, so both the frame
// and its log window start hidden, and the title and station name both come from the device's
// name.
TEST_F(ConfigWindowTest, IsBuiltHiddenWithTitleSizeAndNoResizableBorder) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(window->LogWindow().IsShown());
  EXPECT_EQ(window->GetTitle(), "Front desk");
  EXPECT_EQ(window->StationName(), "Front desk");
  // Its working size is the least size: the window takes what its pages need on this toolkit.
  EXPECT_GE(window->GetSize().x, 470);
  EXPECT_GE(window->GetSize().y, 350);
  // No parent makes the frame top-level; the flags below give a fixed frame that can be minimized
  // but has no resize border or maximize box, and wxCLIP_CHILDREN keeps the frame from painting
  // over its child controls.
  EXPECT_EQ(window->GetParent(), nullptr);
  EXPECT_FALSE(window->HasFlag(wxRESIZE_BORDER));
  EXPECT_FALSE(window->HasFlag(wxMAXIMIZE_BOX));
  EXPECT_TRUE(window->HasFlag(wxMINIMIZE_BOX));
  EXPECT_TRUE(window->HasFlag(wxCLIP_CHILDREN));
  // The password starts empty, and the device index starts at 0 because OpenWindow() opened the
  // first listed device.
  EXPECT_STREQ(window->Password(), "");
  EXPECT_EQ(window->Device().Index(), 0);
  EXPECT_FALSE(window->CanEncapsulate());
  EXPECT_FALSE(window->CanLimitBPS());
  // The encryption table pointer is null in the base window even though its size reads 6; the read
  // tests rely on these sizes, reading the 41 unit rows as 20 + 20 + 1 and the 6 encryption rows
  // in one request.
  EXPECT_EQ(window->EncryptConfigArray(), nullptr);
  EXPECT_EQ(window->RadioConfigSize(), -1);
  EXPECT_EQ(window->UnitConfigSize(), 41);
  EXPECT_EQ(window->EncryptConfigSize(), 6);
}

TEST_F(ConfigWindowTest, MenusHoldTheCommandsWithTheirIdsInOrder) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  wxMenuBar* menus = window->GetMenuBar();
  ASSERT_NE(menus, nullptr);
  ASSERT_EQ(menus->GetMenuCount(), 2u);
  EXPECT_EQ(menus->GetMenuLabelText(0), "File");
  EXPECT_EQ(menus->GetMenuLabelText(1), "Help");
  // The ids do not follow menu order: Reset to Default (5) sits between Load (2) and Set Password
  // (3). The test therefore compares id and label pairs in display order. Any separator would add
  // an entry and fail the comparison.
  const std::vector<std::pair<int, wxString>> file = {
      {1, "Save Configuration"}, {2, "Load Configuration"}, {5, "Reset to Default"},
      {3, "Set Password"},       {4, "Show Log Window"},    {6, "Update Firmware"},
      {7, "Close"}};
  std::vector<std::pair<int, wxString>> shown;
  for (const wxMenuItem* item : menus->GetMenu(0)->GetMenuItems())
    shown.emplace_back(item->GetId(), item->GetItemLabelText());
  EXPECT_EQ(shown, file);
  ASSERT_EQ(menus->GetMenu(1)->GetMenuItemCount(), 1u);
  const wxMenuItem* help = menus->GetMenu(1)->FindItemByPosition(0);
  // The Help menu holds one command, id 8, which the help test drives through Menu().
  EXPECT_EQ(help->GetId(), 8);
  EXPECT_EQ(help->GetItemLabelText(), "Display Help");
}

TEST_F(ConfigWindowTest, ButtonsSitBelowTheNotebookInOrder) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // Positions are read only after the frame is shown and its pending events are handled, so the
  // layout has been applied.
  window->Show();
  ProcessPendingEvents();
  const std::vector<wxString> labels = {"Close", "Reload from Unit", "Update and Reset Unit"};
  // The buttons are found through the Close button's parent panel. GetChildren() lists children in
  // creation order, so this checks both their creation order and that the panel holds only these
  // three.
  wxWindow* panel = wxWindow::FindWindowByLabel("Close", window)->GetParent();
  std::vector<wxString> created;
  for (wxWindow* child : panel->GetChildren()) created.push_back(child->GetLabel());
  EXPECT_EQ(created, labels);
  const wxRect notebook = window->Notebook()->GetRect();
  int previous_x = -1;
  for (const wxString& label : labels) {
    wxWindow* button = wxWindow::FindWindowByLabel(label, window);
    // Strictly growing x puts the buttons left to right in label order; previous_x starts at -1 so
    // a button at x 0 still passes.
    EXPECT_GT(button->GetPosition().x, previous_x) << label;
    // The panel's top is compared, not each button's, because a button's position is relative to
    // the panel.
    EXPECT_GE(panel->GetPosition().y, notebook.GetBottom()) << label;
    previous_x = button->GetPosition().x;
  }
}

TEST_F(ConfigWindowTest, NotebookHoldsTheLogoNetworkAndSerialPagesWithTabsOnTheLeft) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  QuorvelNotebook* notebook = window->Notebook();
  EXPECT_TRUE(notebook->HasFlag(wxNB_LEFT));
  EXPECT_EQ(notebook->GetName(), "notebook");
  ASSERT_EQ(notebook->GetPageCount(), 3u);
  // Page 0 is the logo tab: it has no text and shows image 0 from an image list of 58 x 30 images.
  EXPECT_EQ(notebook->GetPageText(0), "");
  EXPECT_EQ(notebook->GetPageImage(0), 0);
  ASSERT_NE(notebook->GetImageList(), nullptr);
  EXPECT_EQ(notebook->GetImageList()->GetSize(), wxSize(58, 30));
  EXPECT_EQ(notebook->GetPageText(1), "Network");
  EXPECT_EQ(notebook->GetPageText(2), "Serial");
  EXPECT_EQ(notebook->GetSelection(), 0);
  EXPECT_EQ(window->Device().Index(), 0);
  // The Network page is itself a notebook with a single sub-page, Basic.
  NetworkNotebook* network = notebook->NetworkPage();
  ASSERT_EQ(network->GetPageCount(), 1u);
  EXPECT_EQ(network->GetPageText(0), "Basic");
  // SetIndex(3) is accepted although only one device is listed, and Device() follows it; the read
  // tests show that requests made with such a stale index are not sent.
  window->SetIndex(3);
  EXPECT_EQ(window->Device().Index(), 3);
}

TEST_F(ConfigWindowTest, FlagsComeFromTheProductComponentOfSelector84) {
  // These two eight-entry component answers differ only in their third and fifth entries; the
  // cases below pin which flags each one gives.
  const json access_point_with_serial = {0x101, 0, 0x8001, 0x9000, 0xA000, 0, 0, 0};
  const json adapter_without_serial = {0x101, 0, 0x8000, 0x9000, 0x0008, 0, 0, 0};
  // The third device answers null for selector 84, and the cases expect it to count as no access
  // point but with a serial port, so a missing answer keeps the Serial tab.
  ListDevices({
      Device("10.0.0.5", "Access point", {{"components", {{"84", access_point_with_serial}}}}),
      Device("10.0.0.6", "Hidden serial", {{"components", {{"84", adapter_without_serial}}}}),
      Device("10.0.0.7", "No component", {{"components", {{"84", nullptr}}}}),
  });
  const struct {
    int index;
    bool access_point, serial;
  } cases[] = {{0, true, true}, {1, false, false}, {2, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    QuorvelConfigFrame* window = OpenWindow(c.index);
    EXPECT_EQ(window->IsAnAp(), c.access_point);
    EXPECT_EQ(window->HasSerial(), c.serial);
    // Logo, Network and, with a serial port, Serial.
    EXPECT_EQ(window->Notebook()->GetPageCount(), c.serial ? 3u : 2u);
  }
  // Each of the three windows opened above sends its own component request, so three requests are
  // recorded, all for selector 84.
  const std::vector<json> requests = Requests(kGetComponentCommand);
  ASSERT_EQ(requests.size(), 3u);
  for (const json& request : requests) EXPECT_EQ(request.value("selector", -1), 84);
}

// A device with a password refuses the empty one: taking that refusal as "no access point"
// would turn an access point into a client at its next update.
TEST_F(ConfigWindowTest, TheProductComponentRequestCarriesThePasswordTheWindowIsBuiltWith) {
  const json access_point_without_serial = {0x101, 0, 0x8001, 0x9000, 0x0008, 0, 0, 0};
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"password", "abcdefghijkl"},
                       {"components", {{"84", access_point_without_serial}}}}),
               Device("10.0.0.6", "Back door")});
  // The window is built directly rather than through OpenWindow() so a 15-character password can
  // be passed. The window keeps only its first 12 characters, "abcdefghijkl", which match the
  // device's password, so the request is answered and the access-point flag is set.
  auto* window = new QuorvelConfigFrame(0, list_, "abcdefghijklmno");
  ProcessPendingEvents();
  EXPECT_STREQ(window->Password(), "abcdefghijkl");
  EXPECT_TRUE(window->IsAnAp());
  EXPECT_FALSE(window->HasSerial());
  EXPECT_EQ(window->Notebook()->GetPageCount(), 2u) << "no Serial tab";
  // A device without a password sees the request it always saw.
  QuorvelConfigFrame* open = OpenWindow(1);
  EXPECT_STREQ(open->Password(), "");
  const std::vector<json> requests = Requests(kGetComponentCommand);
  ASSERT_EQ(requests.size(), 2u);
  // Requests are recorded in window order: the first carries the truncated 12-character password
  // and the second the empty one.
  EXPECT_EQ(requests[0].value("password", "?"), "abcdefghijkl");
  EXPECT_EQ(requests[1].value("password", "?"), "");
  for (const json& request : requests) EXPECT_EQ(request.value("selector", -1), 84);
}

TEST_F(ConfigWindowTest, SetPasswordKeepsTwelveCharacters) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // Fifteen characters are cut to the first twelve, while a two-character password is kept whole.
  window->SetPassword("abcdefghijklmno");
  EXPECT_STREQ(window->Password(), "abcdefghijkl");
  window->SetPassword("pw");
  EXPECT_STREQ(window->Password(), "pw");
}

TEST_F(ConfigWindowTest, ClosingOnlyHidesTheWindowAndItsLogWindow) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  // A weak reference becomes null if the frame is destroyed, so ASSERT_TRUE(window) catches a
  // close that deletes the frame instead of hiding it.
  wxWeakRef<QuorvelConfigFrame> window = OpenWindow();
  // The three routes to closing are the close event, the Close button, and File menu id 7, and
  // each must only hide.
  const std::vector<std::pair<const char*, std::function<void()>>> closes = {
      {"close box", [&] { window->Close(); }},
      {"Close button", [&] { Click(window, "Close"); }},
      {"File menu Close", [&] { Menu(*window, 7); }},
  };
  for (const auto& [how, close] : closes) {
    SCOPED_TRACE(how);
    // Both windows are shown again in each round because the previous round hid them.
    window->Show();
    window->LogWindow().Show();
    // The X server's map notices mark a window shown again: they arrive first, as they have long
    // arrived when a person closes the window.
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
    close();
    ProcessPendingEvents();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->LogWindow().IsShown());
  }
}

TEST_F(ConfigWindowTest, ShowLogWindowShowsItAndKeepsWhatItDisplays) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // The stored log and what the log window displays are kept apart: after menu 4 shows the window,
  // it displays the welcome line while Log() still returns the stored text.
  window->LogWindow().SetLog("kept in the log\n", false);
  Menu(*window, 4);
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(LogDisplay(*window), "Welcome to the Message Log.\n");
  EXPECT_EQ(Log(*window), "kept in the log\n");
}

TEST_F(ConfigWindowTest, DisplayHelpIsTheListWindowsHelp) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  const DesktopDatabase no_viewer("");
  // wxTEST_DIALOG fails unless exactly this message box appears with this title and text, and it
  // answers the box with OK.
  wxTEST_DIALOG(Menu(*window, 8),
                ExpectMessageBox("No Acrobat Reader !",
                                 "Sorry, the Help file cannot be displayed. \n It doesn't seem like "
                                 "Acrobat Reader is installed on your system. \n Please refer to "
                                 "the Get_Acrobat.html file for instructions.",
                                 wxID_OK));
}

// Saving names a new file or an existing one and asks no overwrite question; loading and the
// firmware update choose a file that exists.
TEST_F(ConfigWindowTest, FileSelectorsAskWithTheirTitlesNamesWildcardsAndKindsAndCancelDoesNothing) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  const struct {
    int id;
    FileSelectorSeen expected;
  } cases[] = {
      {1,
       {"Save Configuration File", "ZRB_Config.cfg", "Config file (*.cfg)|*.cfg|All (*.*)|*.*",
        wxFD_SAVE}},
      {2,
       {"Read Configuration File", "ZRB_Config.cfg", "Config file (*.cfg)|*.cfg|All (*.*)|*.*",
        wxFD_OPEN}},
      {6, {"Choose a Firmware File", "ZRB.rmu", "Config file (*.rmu)|*.rmu|All (*.*)|*.*", wxFD_OPEN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    FileSelectorSeen seen;
    wxTEST_DIALOG(Menu(*window, c.id), ExpectFileSelectorCancelled(seen));
    EXPECT_EQ(seen.title, c.expected.title);
    EXPECT_EQ(seen.name, c.expected.name);
    EXPECT_EQ(seen.wildcard, c.expected.wildcard);
    // Only the open, save and overwrite-prompt bits are compared. Expecting wxFD_SAVE alone is how
    // the test shows that saving asks no overwrite question.
    EXPECT_EQ(seen.style & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT), c.expected.style);
  }
  // The three cancelled selectors leave the log at its welcome line and the log window hidden.
  EXPECT_EQ(Log(*window), "Welcome to the Message Log.\n");
  EXPECT_FALSE(window->LogWindow().IsShown());
}

TEST_F(ConfigWindowTest, UnlockingReadsOnceAndThenAnswersAtOnce) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // The first call reads the 41 unit rows in chunks of 20, 20 and 1, and the second answers
  // without a new read, so the row counts show exactly one read.
  EXPECT_TRUE(window->IsUnlocked());
  EXPECT_TRUE(window->IsUnlocked());
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1}));
  window->SetSerial("SN-0005");
  EXPECT_STREQ(window->GetSerial(), "SN-0005");
}

}  // namespace
}  // namespace guitest
