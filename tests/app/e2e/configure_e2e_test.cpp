// Configuring a device in the real program as a person would: a double-click on its row, or the
// row selected and Configure pressed; the password prompt and its refusal box; the window of the
// device's radio type, which asks nothing on Exit right after it opened and, updated without an
// edit, writes its rows as its pages show them; a configuration file saved and loaded through the
// toolkit's file dialogs; all judged by the windows on the display, the files and the peer's
// journal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "configure_program.h"
#include "desktop_session.h"
#include "peer_radio_rows.h"
#include "run_command.h"

namespace guitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testsupport::PeerProcess;

// The values that the write requests carried, row by row, keyed by "interface/section/key".
std::map<std::string, std::string> WrittenValues(const PeerProcess& peer) {
  std::map<std::string, std::string> values;
  for (const json& request : Requests(peer, kWriteConfigCommand))
    for (const json& row : request.at("rows"))
      values[row.value("interface", "") + "/" + row.value("section", "") + "/" +
             row.value("key", "")] = row.value("value", "");
  return values;
}

// The whole file once it exists; saving renames a whole file into place, so it is never seen
// part-written.
std::optional<std::string> WaitForFile(const std::filesystem::path& path,
                                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(100ms);
  }
  return ReadWholeFile(path);
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST_F(ConfigureProgram, ADoubleClickOpensADeviceWithoutPasswordWithNoDialog) {
  const PeerProcess peer(OneDevice());
  const std::string list = StartAndList();
  ASSERT_TRUE(DoubleClickFirstRow(list));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s)) << "no configuration window";
  EXPECT_FALSE(WindowShown(kWindowClass, kPasswordTitle));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand), std::vector<std::string>{""});
  EXPECT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= kReadsWithKeys; },
      10s));
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-configuration-window-dravlin").empty());
}

TEST_F(ConfigureProgram, AWrongPasswordIsRefusedAndTheRightOneOpensTheWindow) {
  const PeerProcess peer(OneDevice({{"password", "s3cret"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  ASSERT_TRUE(AnswerPassword("guess"));
  const std::optional<std::string> refusal = WaitForWindow(kWindowClass, "Password error", 20s);
  ASSERT_TRUE(refusal) << "no refusal box";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-password-refused").empty());
  ASSERT_TRUE(TypeKeys(*refusal, {"Return"}));
  ASSERT_TRUE(AnswerPassword("s3cret", "e2e-password-dialog"));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s)) << "no configuration window";
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= kReadsWithKeys; },
      10s));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand),
            (std::vector<std::string>{"", "guess", "s3cret"}));
  // Built with the password, the window asks its flags and the card's level with it.
  EXPECT_EQ(Passwords(peer, kGetComponentCommand), std::vector<std::string>{"s3cret"});
  EXPECT_EQ(Passwords(peer, kEncryptionLevelCommand), std::vector<std::string>{"s3cret"});
  for (const std::string& password : Passwords(peer, kReadConfigCommand))
    EXPECT_EQ(password, "s3cret");
}

TEST_F(ConfigureProgram, CancelLeavesTheRowWithoutAWindowAndTheNextTryStartsEmpty) {
  const PeerProcess peer(OneDevice({{"password", "s3cret"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> dialog = WaitForWindow(kWindowClass, kPasswordTitle, 20s);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(TypeKeys(*dialog, {"Escape"}));  // Cancel
  EXPECT_TRUE(WaitUntilGone(kWindowClass, kPasswordTitle, 10s));
  EXPECT_FALSE(WindowShown(kWindowClass, "Front desk"));
  EXPECT_TRUE(Passwords(peer, kReadConfigCommand).empty());
  ASSERT_TRUE(SelectAndConfigure(list));
  ASSERT_TRUE(AnswerPassword("s3cret"));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand), (std::vector<std::string>{"", "", "s3cret"}));
}

TEST_F(ConfigureProgram, ARadioTypeInLowerCaseOpensTheUnknownWindowAfterTheWarning) {
  const PeerProcess peer(OneDevice({{"radio_type", "zephrin"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> warning = WaitForWindow(kWindowClass, "Unknown radio !", 20s);
  ASSERT_TRUE(warning) << "no warning";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-unknown-radio-warning").empty());
  ASSERT_TRUE(TypeKeys(*warning, {"Return"}));
  const std::optional<std::string> window = WaitForWindow(kWindowClass, "Front desk", 20s);
  ASSERT_TRUE(window);
  // Whatever the opening sent is in the journal before the log window's request.
  ASSERT_TRUE(ReadEventLog(peer, *window)) << "no event log read through the log window";
  EXPECT_EQ(Passwords(peer, kReadConfigCommand).size(), 3u) << "unit rows only";
}

TEST_F(ConfigureProgram, AHiddenWindowIsRaisedAgainWithoutANewReading) {
  const PeerProcess peer(OneDevice());
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> window = WaitForWindow(kWindowClass, "Front desk", 20s);
  ASSERT_TRUE(window);
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= kReadsWithKeys; },
      10s));
  // The File menu's "Close", its last item, from the keyboard.
  ASSERT_TRUE(TypeKeys(*window, {"F10", "Up", "Return"}));
  ASSERT_TRUE(WaitUntilGone(kWindowClass, "Front desk", 10s));
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> raised = WaitForWindow(kWindowClass, "Front desk", 10s);
  ASSERT_TRUE(raised);
  // Whatever the raise sent is in the journal before the log window's request.
  ASSERT_TRUE(ReadEventLog(peer, *raised)) << "no event log read through the log window";
  EXPECT_EQ(Passwords(peer, kReadConfigCommand).size(), kReadsWithKeys);
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand).size(), 1u);
}

// Each radio type's pages store what they show of the rows just read, into the scratch rows that
// Exit compares with them.
class ExitRightAfterOpening : public ConfigureProgram,
                              public testing::WithParamInterface<std::string> {};

TEST_P(ExitRightAfterOpening, AWindowOfTheRadioTypeAsksNothingAndEndsWithZero) {
  const PeerProcess peer(OneDevice({{"radio_type", GetParam()}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(OpenAndRead(peer, list)) << "no configuration window that read its rows";
  // The list still has the keyboard focus; Exit is the second stop after it.
  ASSERT_TRUE(TypeKeys(list, {"Tab", "Tab", "space"}));
  const int status = WaitForExit(*program_, 10s);
  EXPECT_FALSE(WindowShown(kWindowClass, "Non loaded changes.")) << "Exit asked about edits";
  ASSERT_NE(status, -1) << "Exit did not end the program";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// On a LAN of a thousand devices the list answers the keyboard over all its rows: End goes to the
// last one, and Enter opens its device's window.
TEST_F(ConfigureProgram, OnALargeLanEndAndEnterOpenTheLastRowsDevice) {
  const PeerProcess peer(json{
      {"devices", json::array()},
      {"generate",
       {{"count", 1000},
        {"base", {{"rmp_address", "10.1.0.0"}, {"ip", "10.2.0.0"}, {"station", "Bay "}}}}}});
  const std::string list = StartAndList();
  ASSERT_TRUE(ClickFirstRow(list, 1));
  ASSERT_TRUE(TypeKeys(list, {"End", "Return"}));
  EXPECT_TRUE(WaitForWindow(kWindowClass, "Bay 999", 20s)) << "no window for the last device";
  EXPECT_FALSE(WindowShown(kWindowClass, "Bay 000"));
}

INSTANTIATE_TEST_SUITE_P(
    RadioTypes, ExitRightAfterOpening, testing::Values("Dravlin", "Pellaro", "Zephrin", "Hathrin"),
    [](const testing::TestParamInfo<std::string>& type) { return type.param; });

// A password-protected access point whose card sends a manual address (that of the wired device
// behind it): an update without an edit writes back the operation and the address it holds, with
// its keys.
TEST_F(ConfigureProgram, UpdateWithoutAnEditKeepsAProtectedAccessPointAndItsManualAddress) {
  const json access_point = {
      {"type", 0x101}, {"second", 0}, {"product", 0x8001}, {"vendor", 0x9000}, {"options", 0xA000}};
  const PeerProcess peer(OneDevice(
      {{"password", "s3cret"},
       {"product", access_point},
       {"config",
        {RadioRowValue("network operation", "ap"), RadioRowValue("mac address", "00a0f8999999"),
         RadioRowValue("channel", "11")}}}));
  const std::vector<json> radio_rows =
      RadioRowsOfAnUpdateWithoutAnEdit(peer, "e2e-dravlin-access-point-updated", "s3cret");
  std::map<std::string, std::string> written;
  for (const json& row : radio_rows) written[row.value("key", "")] = row.value("value", "");
  EXPECT_EQ(written["network operation"], "ap");
  EXPECT_EQ(written["mac address"], "00a0f8999999");
  EXPECT_EQ(written["channel"], "11");
  EXPECT_EQ(Requests(peer, kWriteConfigCommand).size(), kWritesWithKeys);
}

// Rows that the Pellaro pages show as another word, or take as they are.
TEST_F(ConfigureProgram, UpdateWithoutAnEditWritesThePellaroRowsAsThePagesShowThem) {
  const PeerProcess peer(OneDevice(
      {{"radio_type", "Pellaro"},
       {"config",
        {RadioRowValue("ESSID", "0x12"), RadioRowValue("mac address", "detect"),
         RadioRowValue("operating mode", "IBSS"), RadioRowValue("refresh interval", "abc")}}}));
  EXPECT_EQ(RadioRowsOfAnUpdateWithoutAnEdit(peer, "e2e-pellaro-updated"),
            (std::vector<json>{RadioRowValue("ESSID", "0x12"),
                               RadioRowValue("station name", "Front desk"),
                               RadioRowValue("mac address", "detect save"),
                               RadioRowValue("operating mode", "ess"),
                               RadioRowValue("refresh interval", "abc")}));
}

// A "Zephrin" device whose every radio row but the names is shown as a value that stores back
// otherwise: an update without an edit writes what the display shows.
TEST_F(ConfigureProgram, UpdateWithoutAnEditWritesTheZephrinRowsAsTheirDisplayStoresThem) {
  const PeerProcess peer(OneDevice(
      {{"radio_type", "Zephrin"},
       {"config",
        {RadioRowValue("ESSID", "Office"), RadioRowValue("mac address", "detect"),
         RadioRowValue("radio mode", "Station"), RadioRowValue("international timeout", "1j"),
         RadioRowValue("dsmu", "No"), RadioRowValue("transmit rate", "0x2 01"),
         RadioRowValue("antenna diversity", "YES")}}}));
  EXPECT_EQ(RadioRowsOfAnUpdateWithoutAnEdit(peer, "e2e-zephrin-updated"),
            (std::vector<json>{RadioRowValue("ESSID", "Office"),
                               RadioRowValue("station name", "Front desk"),
                               RadioRowValue("mac address", "detect save"),
                               RadioRowValue("radio mode", "international roaming"),
                               RadioRowValue("international timeout", "1j"),
                               RadioRowValue("dsmu", "yes"), RadioRowValue("transmit rate", "2 1"),
                               RadioRowValue("antenna diversity", "no")}));
}

// A "Hathrin" device whose rows the pages show otherwise than they hold them: an update without an
// edit writes what the display shows, two rates of four boxes among them.
TEST_F(ConfigureProgram, UpdateWithoutAnEditWritesTheHathrinRowsAsTheirDisplayStoresThem) {
  const PeerProcess peer(OneDevice(
      {{"radio_type", "Hathrin"},
       {"config",
        {RadioRowValue("ESSID", "Office"), RadioRowValue("mac address", "detect"),
         RadioRowValue("operating mode", "adhoc"), RadioRowValue("medium reservation", ""),
         RadioRowValue("channel", "default"), RadioRowValue("transmit rate", "0x5 0xb"),
         RadioRowValue("antenna diversity", "YES")}}}));
  EXPECT_EQ(RadioRowsOfAnUpdateWithoutAnEdit(peer, "e2e-hathrin-updated"),
            (std::vector<json>{RadioRowValue("ESSID", "Office"),
                               RadioRowValue("station name", "Front desk"),
                               RadioRowValue("mac address", "detect save"),
                               RadioRowValue("operating mode", "pseudo-ibss"),
                               RadioRowValue("medium reservation", "none"),
                               RadioRowValue("channel", "0"),
                               RadioRowValue("transmit rate", "5 11 "),
                               RadioRowValue("antenna diversity", "no")}));
}

// The save dialog offers ZRB_Config.cfg in the working directory and saves a new file with
// Return; the file, edited, is chosen in the open dialog by its path, and its rows reach the
// device at once. The next command of the window follows the writes with no restart and no
// rescan between them.
TEST_F(ConfigureProgram, ASavedFileEditedAndLoadedIsWrittenToTheDeviceWithoutARestart) {
  const PeerProcess peer(OneDevice({{"event_log", "boot\nlink up\n"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(DoubleClickFirstRow(list));
  const std::optional<std::string> window = WaitForWindow(kWindowClass, "Front desk", 20s);
  ASSERT_TRUE(window) << "no configuration window";
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= kReadsWithKeys; },
      10s));

  // "Save Configuration", the File menu's first item.
  ASSERT_TRUE(PickMenuItem(*window, 0));
  const std::optional<std::string> save =
      WaitForWindow(kWindowClass, "Save Configuration File", 20s);
  ASSERT_TRUE(save) << "no save dialog";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-save-configuration-dialog").empty());
  ASSERT_TRUE(TypeKeys(*save, {"Return"}));
  const std::optional<std::string> saved = WaitForFile(cwd_.Path() / "ZRB_Config.cfg", 20s);
  ASSERT_TRUE(saved) << "no ZRB_Config.cfg in the working directory";
  EXPECT_EQ(saved->substr(0, saved->find("[uart0][hardware][data bits]")),
            "******* This file was automatically generated. DO NOT EDIT ********\n\n"
            "Radio type=D\n[uart0][hardware][baud]=9600\n");
  EXPECT_NE(saved->find("\n------ Event log -----\n\nboot\nlink up\n\n"), std::string::npos);
  EXPECT_EQ(Requests(peer, kWriteConfigCommand).size(), 0u);

  std::string edited =
      ReplaceOnce(*saved, "[lan0][ip][gateway]=0.0.0.0\n", "[lan0][ip][gateway]=10.0.0.1\n");
  edited = ReplaceOnce(edited, "[lan0][hardware][network name]=ANY\n",
                       "[lan0][hardware][network name]=Lab 2\n");
  const std::filesystem::path edited_path = cwd_.Write("edited.cfg", edited);
  const std::size_t requests = Requests(peer).size();
  const std::size_t polls = peer.Received("poll").size();

  // "Load Configuration", the second item; the path typed into the dialog's location field.
  ASSERT_TRUE(PickMenuItem(*window, 1));
  ASSERT_TRUE(ChooseTypedPath("Read Configuration File", edited_path.string(),
                              "e2e-load-configuration-dialog"))
      << "no open dialog that took the path";
  const auto loaded_rows_written = [&](const auto&) {
    return Requests(peer, kWriteConfigCommand).size() >= kWritesWithKeys;
  };
  ASSERT_TRUE(peer.WaitFor(loaded_rows_written, 20s)) << "the loaded rows were not written";
  const std::map<std::string, std::string> written = WrittenValues(peer);
  EXPECT_EQ(written.at("lan0/ip/gateway"), "10.0.0.1");
  EXPECT_EQ(written.at("lan0/hardware/network name"), "Lab 2");
  EXPECT_EQ(written.at("uart0/hardware/baud"), "9600");

  const std::optional<std::string> log = ReadEventLog(peer, *window);
  ASSERT_TRUE(log) << "no event log read through the log window";
  std::vector<int> after_load;
  const std::vector<json> all = Requests(peer);
  for (std::size_t i = requests; i < all.size(); ++i)
    after_load.push_back(all[i].value("command", -1));
  EXPECT_EQ(after_load,
            (std::vector<int>{kWriteConfigCommand, kWriteConfigCommand, kWriteConfigCommand,
                              kWriteConfigCommand, kWriteConfigCommand, kReadEventLogCommand}));
  EXPECT_EQ(Requests(peer, kResetCommand).size(), 0u);
  EXPECT_EQ(peer.Received("poll").size(), polls) << "no rescan";

  // The same file with a row line removed by hand loads nothing: the log window's next command
  // is the next request the device sees.
  const std::filesystem::path damaged_path = cwd_.Write(
      "damaged.cfg", ReplaceOnce(edited, "[uart0][hardware][parity]=none\n", ""));
  const std::size_t before_damaged = Requests(peer).size();
  ASSERT_TRUE(PickMenuItem(*window, 1));
  ASSERT_TRUE(ChooseTypedPath("Read Configuration File", damaged_path.string()))
      << "no open dialog that took the path";
  ASSERT_TRUE(PickMenuItem(*log, 0));
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Requests(peer, kReadEventLogCommand).size() >= 3; }, 20s));
  const std::vector<json> after_damaged = Requests(peer);
  ASSERT_EQ(after_damaged.size(), before_damaged + 1);
  EXPECT_EQ(after_damaged.back().value("command", -1), kReadEventLogCommand);
}

}  // namespace
}  // namespace guitest
