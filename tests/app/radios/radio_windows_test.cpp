// The windows of the radio types against the device peer: their rows on the wire, the encryption
// level asked while they are built, the scratch rows they share, the unknown type's notice page,
// and the wrappers through which the device notebook drives the radio and encryption pages.
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "config_window_fixture.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "radios/hathrin_config_frame.h"
#include "radios/pellaro_config_frame.h"
#include "radios/unknown_config_frame.h"
#include "radios/unknown_notebook.h"
#include "radios/vaskel_config_frame.h"
#include "radios/zephrin_config_frame.h"
#include "run_command.h"
#include "scratch_dir.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr int kRadioTypeCommand = 49;
// Command number of the encryption-level query; each test counts these requests to see how many a
// window sends while it is built.
constexpr int kEncryptionLevelCommand = 52;

// Builds the window for the device at `index` in the list, then processes pending events so that
// whatever the constructor queued has run before the test looks at the window or at the peer's
// requests.
template <class Window>
Window* Open(QuorvelListFrame* list, int index = 0) {
  auto* window = new Window(index, list);
  ProcessPendingEvents();
  return window;
}

// Same as Open, but returns the base frame type, so one function-pointer type fits the window of
// every radio type in SupportedCases.
template <class Window>
QuorvelConfigFrame* OpenAs(QuorvelListFrame* list, int index) {
  return Open<Window>(list, index);
}

// Gives the row keys of one request in wire order; a row without a key gives an empty string, so
// it shows up as a mismatch in the comparison.
std::vector<std::string> Keys(const json& request) {
  std::vector<std::string> keys;
  for (const json& row : request.at("rows")) keys.push_back(row.value("key", ""));
  return keys;
}

// Gives the tab titles in page order, as UTF-8, so they can be compared with plain string vectors.
std::vector<std::string> PageTitles(const wxNotebook& notebook) {
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < notebook.GetPageCount(); ++i)
    titles.push_back(notebook.GetPageText(i).utf8_string());
  return titles;
}

// Shows the window at a fixed spot, selects `page` in its notebook, saves a picture under `name`,
// and hides the window again before the next case opens another one.
void SaveWindowScreenshot(QuorvelConfigFrame& window, int page, const std::string& name) {
  window.Move(20, 20);
  window.Show();
  window.Raise();
  // Waits until the window is on screen; a picture taken earlier would not show it.
  ProcessEventsUntil([&] { return window.IsShownOnScreen(); });
  window.Notebook()->SetSelection(static_cast<std::size_t>(page));
  // Drawn now: otherwise the picture may still show the page selected before.
  window.Refresh();
  window.Update();
  ProcessPendingEvents();
  // Only a non-empty result from SaveScreenshot is expected here; the picture's contents are not
  // compared.
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, name).empty());
  window.Hide();
  ProcessPendingEvents();
}

// One supported radio type: the name the device reports, a function that opens its window, the
// radio row keys expected in wire order, and the address of that type's shared template rows.
struct SupportedCase {
  const char* reported;
  // Points to an OpenAs instance, so the loop can open every type through one call.
  QuorvelConfigFrame* (*open)(QuorvelListFrame* list, int index);
  std::vector<std::string> keys;
  // The start of the global empty-config array itself, which is compared by address with what the
  // window reports.
  quor_config* template_rows;
};

// Function-local static, built on the first call; every later call gives back the same vector, so
// indexes match between the device list and the windows.
const std::vector<SupportedCase>& SupportedCases() {
  static const std::vector<SupportedCase> cases = {
      {"Dravlin", &OpenAs<VaskelConfigFrame>,
       {"network name", "station name", "mac address", "ap density", "transmit rate",
        "medium reservation", "network operation", "channel"},
       vaskel_empty_config.data()},
      {"Zephrin", &OpenAs<ZephrinConfigFrame>,
       {"ESSID", "station name", "mac address", "radio mode", "international timeout", "dsmu",
        "transmit rate", "antenna diversity"},
       zephrin_empty_config.data()},
      {"Pellaro", &OpenAs<PellaroConfigFrame>,
       {"ESSID", "station name", "mac address", "operating mode", "refresh interval"},
       pellaro_empty_config.data()},
      {"Hathrin", &OpenAs<HathrinConfigFrame>,
       {"ESSID", "station name", "mac address", "operating mode", "medium reservation",
        "channel", "transmit rate", "antenna diversity"},
       hathrin_empty_config.data()},
  };
  return cases;
}

TEST_F(ConfigWindowTest, EachRadioTypeReadsTwentyTwentyOneUnitRowsThenItsRadioRows) {
  std::vector<json> devices;
  for (std::size_t i = 0; i < SupportedCases().size(); ++i)
    devices.push_back(Device("10.0.0." + std::to_string(5 + i), "Bay " + std::to_string(i),
                             {{"radio_type", SupportedCases()[i].reported}}));
  ListDevices(devices);
  for (std::size_t i = 0; i < SupportedCases().size(); ++i) {
    const SupportedCase& c = SupportedCases()[i];
    SCOPED_TRACE(c.reported);
    // The request log grows across the loop, so the counts from before this window are kept and
    // only this window's requests are checked.
    const std::size_t reads_before = Requests(kReadConfigCommand).size();
    const std::size_t levels_before = Requests(kEncryptionLevelCommand).size();
    QuorvelConfigFrame* window = c.open(list_, static_cast<int>(i));
    EXPECT_STREQ(window->RadioTypeName(), c.reported);
    EXPECT_EQ(window->RadioConfigSize(), static_cast<int>(c.keys.size()));
    // The window points at the shared template array itself, not at a copy of it.
    EXPECT_EQ(window->StaticRadioConfigArray(), c.template_rows);
    // The peer's card takes keys (level 6): the encryption rows and the last radio tab.
    EXPECT_NE(window->EncryptConfigArray(), nullptr);
    EXPECT_EQ(PageTitles(*window->Notebook()).back(), "Radio");
    EXPECT_EQ(PageTitles(*window->Notebook()->RadioPage()).back(), "Encryption");

    const std::vector<json> levels = Requests(kEncryptionLevelCommand);
    // Building the window sends exactly one level query, with an empty password; the "?" default
    // makes a missing password field fail instead of passing as empty.
    ASSERT_EQ(levels.size(), levels_before + 1);
    EXPECT_EQ(levels.back().value("password", "?"), "");

    // ShowConfig reads five batches: 20 and 20 unit rows, 1 more, the 6 encryption rows and then
    // the type's radio rows (for Pellaro that gives 20, 20, 1, 6, 5).
    window->ShowConfig();
    std::vector<json> reads = Requests(kReadConfigCommand);
    reads.erase(reads.begin(), reads.begin() + static_cast<long>(reads_before));
    std::vector<std::size_t> counts;
    for (const json& read : reads) counts.push_back(read.at("rows").size());
    EXPECT_EQ(counts, (std::vector<std::size_t>{20, 20, 1, 6, c.keys.size()}));
    // Asserted after the count check so that reads[4] below is only used when it exists.
    ASSERT_EQ(reads.size(), 5u);
    EXPECT_EQ(Keys(reads[4]), c.keys);
    // Without any config on the device, row 0 shows "ANY" and row 2 (the MAC address) shows
    // "builtin".
    EXPECT_EQ(RowValueText(window->RadioConfigArray()[0]), "ANY");
    EXPECT_EQ(RowValueText(window->RadioConfigArray()[2]), "builtin");
    SaveWindowScreenshot(*window, 3, std::string("radio-window-") + c.reported);
  }
}

// The value of the MAC-address row that the last radio write carried.
std::string WrittenMacAddress(const std::vector<json>& writes) {
  // Looks only at the last write; "?" marks a MAC row without a value and "(none)" marks a write
  // without any MAC row, so neither case can look like an address.
  for (const json& row : writes.back().at("rows"))
    if (row.value("key", "") == "mac address") return row.value("value", "?");
  return "(none)";
}

// A client bridge usually takes the address of the wired device behind it: a manual address the
// device holds must survive every update, and a file saved on another device must not give two
// devices one address.
TEST_F(ConfigWindowTest, EachRadioTypeKeepsTheManualAddressItReadButNotOneFromAFile) {
  // Each device has its own MAC, 00:1a:2b:3c:4d:0i, and also holds a manual MAC address row,
  // 00a0f8999999, that is shared by all of them.
  std::vector<json> devices;
  for (std::size_t i = 0; i < SupportedCases().size(); ++i)
    devices.push_back(Device(
        "10.0.0." + std::to_string(5 + i), "Bay " + std::to_string(i),
        {{"radio_type", SupportedCases()[i].reported},
         {"mac", "00:1a:2b:3c:4d:0" + std::to_string(i)},
         {"config", {UnitRowValue("lan0", "hardware", "mac address", "00a0f8999999")}}}));
  ListDevices(devices);
  const ScratchDir folder;
  for (std::size_t i = 0; i < SupportedCases().size(); ++i) {
    const SupportedCase& c = SupportedCases()[i];
    SCOPED_TRACE(c.reported);
    QuorvelConfigFrame* window = c.open(list_, static_cast<int>(i));
    window->ShowConfig();
    // The window is compared straight after ShowConfig, with nothing edited yet.
    EXPECT_TRUE(window->DisplayEqualsUnitValues());
    ASSERT_TRUE(window->UpdateUnit());
    // The update writes the manual address that was read from the device.
    EXPECT_EQ(WrittenMacAddress(Requests(kWriteConfigCommand)), "00a0f8999999");

    // One file per type in the scratch folder, so the cases do not overwrite each other's files.
    const std::string file = (folder.Path() / (std::string(c.reported) + ".cfg")).string();
    ASSERT_TRUE(window->SaveConfig(file));
    ASSERT_NE(ReadWholeFile(file).find("[mac address]=00a0f8999999\n"), std::string::npos);
    // Reading the file leads to a new write that carries this device's own MAC without colons (for
    // i = 2, 00:1a:2b:3c:4d:02 gives "001a2b3c4d02"), not the manual address stored in the file.
    ASSERT_TRUE(window->ReadConfig(file));
    EXPECT_EQ(WrittenMacAddress(Requests(kWriteConfigCommand)),
              "001a2b3c4d0" + std::to_string(i));
  }
}

TEST_F(ConfigWindowTest, UnknownRadioTypeAsksNoLevelReadsUnitRowsOnlyAndShowsTheNotice) {
  // The window class is chosen by the test, not by the name the device reports.
  ListDevices({Device("10.0.0.5", "Front desk", {{"radio_type", "zephrin"}})});
  auto* window = Open<UnknownConfigFrame>(list_);
  EXPECT_STREQ(window->RadioTypeName(), "Unknown");
  EXPECT_EQ(window->RadioConfigSize(), 0);
  EXPECT_EQ(window->RadioConfigArray(), nullptr);
  EXPECT_EQ(window->StaticRadioConfigArray(), nullptr);
  window->ShowConfig();
  // Only the three unit batches are read: there are no radio rows and no encryption rows.
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1}));
  // Unlike a supported type, this window sends no level query at all.
  EXPECT_TRUE(Requests(kEncryptionLevelCommand).empty());

  // The cast checks that the radio page is an UnknownNotebook; a null result stops the test before
  // the pointer is used.
  auto* radio = dynamic_cast<UnknownNotebook*>(window->Notebook()->RadioPage());
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(PageTitles(*radio), std::vector<std::string>{"Unknown"});
  EXPECT_EQ(radio->GetSelection(), 0);
  std::vector<std::string> texts;
  // Only static texts are gathered: the notice is a single multi-line label.
  for (const wxWindow* child : radio->GetPage(0)->GetChildren())
    if (dynamic_cast<const wxStaticText*>(child)) texts.push_back(Text(child));
  EXPECT_EQ(texts, std::vector<std::string>{
                       "Sorry :  the type of radio you are using \n           is not currently "
                       "supported\n           Only non radio parameters\n           can be "
                       "configured."});
  SaveWindowScreenshot(*window, 3, "radio-window-unknown-notice");
}

TEST_F(ConfigWindowTest, OnlyALevelOtherThanZeroOrThreeGivesTheEncryptionRowsAndPage) {
  // Each case gives a device's fields and the level that its window must report.
  const struct {
    const char* name;
    json fields;
    int level;
  } cases[] = {
      {"level 6", {{"encryption_level", {6, 0}}}, 6},
      {"level 2", {{"encryption_level", {2, 0, 0}}}, 2},
      {"level 14", {{"encryption_level", {14, 1}}}, 14},
      {"level 0", {{"encryption_level", {0, 0}}}, 0},
      {"level 3", {{"encryption_level", {3, 0}}}, 0},
      // A reply of one byte is a status: 6 refuses, 0 answers with no level.
      {"one byte 6", {{"encryption_level", json::array({6})}}, 0},
      {"one byte 0", {{"encryption_level", json::array({0})}}, 0},
      {"empty reply", {{"faults", {{"commands", {{"52", {{"reply", json::array()}}}}}}}}, 0},
      {"refused", {{"faults", {{"commands", {{"52", {{"status", 3}}}}}}}}, 0},
  };
  std::vector<json> devices;
  // Case i becomes device i, at address 10.0.0.(5+i), and the loop below opens that same index.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(Device("10.0.0." + std::to_string(5 + i), cases[i].name, cases[i].fields));
  ListDevices(devices);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::size_t reads_before = Requests(kReadConfigCommand).size();
    auto* window = new VaskelConfigFrame(static_cast<int>(i), list_);
    ProcessPendingEvents();
    // Trailing bytes do not change the level ({2,0,0} gives 2, {14,1} gives 14), while a reply of
    // 3, a one-byte reply, an empty reply or a refused command all give 0.
    EXPECT_EQ(window->EncryptionLevel(), cases[i].level);
    // Key rows and the Encryption tab come with any level other than 0.
    const bool keys = cases[i].level != 0;
    EXPECT_EQ(window->EncryptConfigArray() != nullptr, keys);
    std::vector<std::string> pages = {"Basic", "Advanced"};
    if (keys) pages.push_back("Encryption");
    EXPECT_EQ(PageTitles(*window->RadioPage()), pages);
    window->ShowConfig();
    std::vector<std::size_t> counts = RowCounts(kReadConfigCommand);
    counts.erase(counts.begin(), counts.begin() + static_cast<long>(reads_before));
    // The batch of 6 encryption rows is read only when there are keys; the 8 Dravlin radio rows
    // are read in both cases.
    const std::vector<std::size_t> expected =
        keys ? std::vector<std::size_t>{20, 20, 1, 6, 8} : std::vector<std::size_t>{20, 20, 1, 8};
    EXPECT_EQ(counts, expected);
  }
}

TEST_F(ConfigWindowTest, TwoWindowsOfOneTypeKeepTheirOwnRowsAndShareTheScratchRows) {
  // Only the first device holds a network name row, so the two windows must show different values.
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"config", {UnitRowValue("lan0", "hardware", "network name", "Office")}}}),
               Device("10.0.0.6", "Back door")});
  auto* first = Open<VaskelConfigFrame>(list_, 0);
  auto* second = Open<VaskelConfigFrame>(list_, 1);
  first->ShowConfig();
  second->ShowConfig();
  // Each window reads into its own row array.
  EXPECT_NE(first->RadioConfigArray(), second->RadioConfigArray());
  EXPECT_EQ(RowValueText(first->RadioConfigArray()[0]), "Office");
  EXPECT_EQ(RowValueText(second->RadioConfigArray()[0]), "ANY");
  // The station name row shows the device's name from the list.
  EXPECT_EQ(RowValueText(first->RadioConfigArray()[1]), "Front desk");
  EXPECT_EQ(RowValueText(second->RadioConfigArray()[1]), "Back door");
  // Both windows point at the same global template rows.
  EXPECT_EQ(first->StaticRadioConfigArray(), second->StaticRadioConfigArray());
  EXPECT_EQ(first->StaticRadioConfigArray(), vaskel_empty_config.data());
  // The scratch rows are never read into.
  EXPECT_EQ(RowValueText(vaskel_empty_config[0]), "");
  // Each row has its own qualifier, empty.
  EXPECT_NE(first->RadioConfigArray()[0].qualifier, second->RadioConfigArray()[0].qualifier);
  // Compared as a string as well, since the check above only proves the two pointers differ.
  EXPECT_STREQ(first->RadioConfigArray()[0].qualifier, "");
}

}  // namespace
}  // namespace guitest
