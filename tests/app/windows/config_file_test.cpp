// Configuration files against the device peer: a Dravlin window saves exactly the golden file
// (the display, the versions and the device's texts, never a key or the password), an Unknown
// window saves no radio rows, and loading shows the rows by position and writes them at once
// without validation, restart or rescan, once every row line names its row; failed saves and
// loads leave the rows alone.
#include <sys/mount.h>
#include <sys/stat.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config_window_fixture.h"
#include "guard.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "pages/station_name_field.h"
#include "radios/unknown_config_frame.h"
#include "radios/vaskel_config_frame.h"
#include "scratch_dir.h"

namespace guitest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSaveConfiguration = 1;
constexpr int kLoadConfiguration = 2;
constexpr int kReadEventLog = 28;
constexpr int kReadRoamLog = 50;
constexpr int kReadForwardTable = 51;

const char kCannotWrite[] = "Cannot open configuration file \nfor writing";

json RadioRow(const char* key, const std::string& value) {
  return UnitRowValue("lan0", "hardware", key, value);
}
json KeyRow(const char* key, const std::string& value) {
  return UnitRowValue("lan0", "encryption", key, value);
}

// A Dravlin device with firmware 1.5, a password, encryption keys, a radio row of every kind
// and its three texts.
json DravlinDevice() {
  return Device(
      "10.0.0.5", "Front desk",
      {{"password", "s3cret"},
       {"mac", "00:1a:2b:3c:4d:05"},
       {"words", {0x1002, 0x2000, 0x3002, 0, 0x8801, 0x9800, 1, 5, 20, 1, 1, 2, 0, 20, 1, 1, 2, 0}},
       {"event_log", "boot\nlink up\n"},
       {"association_log", "associated with 00:a0:f8:12:34:56"},
       {"forwarding_table", "00:1a:2b:3c:4d:05 lan0\n00:a0:f8:00:00:01 wlan0\n"},
       {"config",
        {UnitRowValue("lan0", "ip", "gateway", "10.0.0.1"), RadioRow("network name", "B\u00fcro"),
         RadioRow("mac address", "dynamic"), RadioRow("ap density", "2"),
         RadioRow("transmit rate", "medium fixed"), RadioRow("medium reservation", "1024"),
         RadioRow("network operation", "ibss"), RadioRow("channel", "007"),
         KeyRow("encryption key 1", "0x0a1b2c3d4e"), KeyRow("encryption key 2", "0x5f6a7b8c9d")}}});
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw SetUpFailed("the file holds no \"" + from + "\"");
  return text.replace(at, from.size(), to);
}

// The value of each row of one request, in order.
std::vector<std::string> Values(const json& request) {
  std::vector<std::string> values;
  for (const json& row : request.at("rows")) values.push_back(row.value("value", "?"));
  return values;
}

// Whether this process runs in the mount namespace that `ip netns exec` made for the test
// network's host side: only there is the host side's hosts file laid over /etc/hosts, so that
// both names are one file. Asked of the files themselves, since the mount table names the
// laid-over file by its path in its own file system, which begins at /etc only where the root
// is the root of that file system (not in a container, a bind-mounted root or a subvolume).
bool InTestNetworkMountNamespace() {
  const char* host_namespace = std::getenv("RMP_TESTNET_HOST_NS");
  if (!host_namespace || !*host_namespace) return false;
  return testnet::SameFile(std::string("/etc/netns/") + host_namespace + "/hosts", "/etc/hosts");
}

// A file system of `size` bytes (whole pages) mounted on a new folder, seen only in the test
// network's mount namespace, whose mounts never reach the machine's.
class SmallFileSystem {
 public:
  SmallFileSystem(fs::path folder, std::size_t size) : folder_(std::move(folder)) {
    if (!InTestNetworkMountNamespace()) throw SetUpFailed("not in the test network's mounts");
    fs::create_directory(folder_);
    const std::string options = "size=" + std::to_string(size) + ",mode=0755";
    if (mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
      throw SetUpFailed("cannot mount a small file system");
  }
  ~SmallFileSystem() { umount2(folder_.c_str(), MNT_DETACH); }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  const fs::path& Path() const { return folder_; }

 private:
  fs::path folder_;
};

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class ConfigFileTest : public ConfigWindowTest {
 protected:
  // The File menu's commands, their selector answered with `path` as a user would choose it.
  static void SaveThroughMenu(QuorvelConfigFrame& window, const fs::path& path) {
    wxTEST_DIALOG(Menu(window, kSaveConfiguration), ExpectFileSelection(path.string()));
  }
  static void LoadThroughMenu(QuorvelConfigFrame& window, const fs::path& path) {
    wxTEST_DIALOG(Menu(window, kLoadConfiguration), ExpectFileSelection(path.string()));
  }
  template <class Window>
  Window* Open(int index = 0, const char* password = "") {
    auto* window = new Window(index, list_);
    ProcessPendingEvents();
    window->SetPassword(password);
    window->ShowConfig();
    return window;
  }
  // A test radio window on one listed device, its rows read and shown.
  TestRadioWindow* ShownTestWindow(const json& device = Device("10.0.0.5", "Front desk")) {
    ListDevices({device});
    TestRadioWindow* window = OpenRadioWindow();
    window->ShowConfig();
    return window;
  }
  // Saves through the menu into the test's folder.
  fs::path SaveAs(QuorvelConfigFrame& window, const char* name) const {
    const fs::path path = folder_.Path() / name;
    SaveThroughMenu(window, path);
    return path;
  }
  // Replaces in the file the first occurrence of each text.
  static void Edit(const fs::path& path,
                   std::initializer_list<std::pair<const char*, const char*>> edits) {
    std::string text = ReadWholeFile(path);
    for (const auto& [from, to] : edits) text = ReplaceOnce(text, from, to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // An edit of the gateway that no row holds yet.
  static void EditGateway(QuorvelConfigFrame& window) {
    window.Notebook()->NetworkPage()->GatewayField()->ChangeValue("10.0.0.9");
  }
  static void ExpectGatewayEditUnsaved(QuorvelConfigFrame& window) {
    EXPECT_FALSE(window.DisplayEqualsUnitValues());
    EXPECT_EQ(RowValueText(window.UnitConfigArray()[GATEWAY_VAL]), "0.0.0.0");
  }
  // The commands that reached the device after the first `before` of them.
  std::vector<int> CommandsSince(std::size_t before) const {
    std::vector<int> sent = CommandOrder();
    sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
    return sent;
  }

  ScratchDir folder_;
};

// The file holds the display (the edited station name), though nothing is sent to the device:
// the window then counts as up to date.
TEST_F(ConfigFileTest, ADravlinWindowSavesTheGoldenFileAndCountsAsUpToDate) {
  ListDevices({DravlinDevice()});
  VaskelConfigFrame* window = Open<VaskelConfigFrame>(0, "s3cret");
  window->RadioPage()->StationName().Field()->ChangeValue("Bay door");
  ASSERT_FALSE(window->DisplayEqualsUnitValues());
  const std::size_t before = CommandOrder().size();
  const fs::path path = SaveAs(*window, "ZRB_Config.cfg");

  const std::string golden = ReadWholeFile(fs::path(GOLDEN_DIR) / "dravlin.cfg");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadWholeFile(path), golden);
  EXPECT_EQ(CommandsSince(before),
            (std::vector<int>{kReadEventLog, kReadRoamLog, kReadForwardTable}));
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(RowValueText(window->RadioConfigArray()[1]), "Bay door");
  EXPECT_EQ(Log(*window), "Welcome to the Message Log.\n");
  EXPECT_FALSE(window->LogWindow().IsShown());

  const mode_t mask = umask(0);
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0664 & ~mask);
}

// The window holds the keys it read; the file holds neither them nor the password.
// With the configuration filter chosen, a name typed without any "." in it is saved with the
// extension "cfg", so that the load selector's default filter lists it; a name with a "." is
// saved as typed, and so is any name typed with the filter of all files.
TEST_F(ConfigFileTest, ANameTypedWithoutAnExtensionIsSavedWithCfg) {
  TestRadioWindow* window = ShownTestWindow();
  fs::create_directory(folder_.Path() / "site.d");
  constexpr int kConfigFilter = 0;
  constexpr int kAllFilter = 1;
  const struct {
    const char* typed;
    int filter;
    const char* saved;
  } cases[] = {
      {"dravlin1", kConfigFilter, "dravlin1.cfg"},
      {"site.d/dravlin2", kConfigFilter, "site.d/dravlin2.cfg"},
      {"dravlin3.cfg", kConfigFilter, "dravlin3.cfg"},
      {"dravlin4.txt", kConfigFilter, "dravlin4.txt"},
      {"dravlin5.", kConfigFilter, "dravlin5."},
      {"dravlin6", kAllFilter, "dravlin6"},
      {"dravlin7.cfg", kAllFilter, "dravlin7.cfg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    wxTEST_DIALOG(Menu(*window, kSaveConfiguration),
                  ExpectFileSelection((folder_.Path() / c.typed).string()).WithFilter(c.filter));
    EXPECT_EQ(ReadWholeFile(folder_.Path() / c.saved).substr(0, 67),
              "******* This file was automatically generated. DO NOT EDIT ********");
  }
  std::vector<std::string> names = Names(folder_.Path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dravlin1.cfg", "dravlin3.cfg", "dravlin4.txt",
                                             "dravlin5.", "dravlin6", "dravlin7.cfg", "site.d"}));
  EXPECT_EQ(Names(folder_.Path() / "site.d"), std::vector<std::string>{"dravlin2.cfg"});
  EXPECT_EQ(Log(*window), "Welcome to the Message Log.\n");
}

TEST_F(ConfigFileTest, NoKeyAndNoPasswordReachTheFile) {
  ListDevices({DravlinDevice()});
  TestRadioWindow* window = OpenRadioWindow(0, true);
  window->SetPassword("s3cret");
  window->ShowConfig();
  ASSERT_EQ(RowValueText(window->EncryptConfigArray()[2]), "0x0a1b2c3d4e");
  ASSERT_EQ(RowValueText(window->EncryptConfigArray()[3]), "0x5f6a7b8c9d");
  const fs::path path = SaveAs(*window, "keys.cfg");
  const std::string saved = ReadWholeFile(path);
  ASSERT_NE(saved.find("[lan0][hardware][mac address]=dynamic\n"), std::string::npos) << saved;
  for (const char* secret : {"0x0a1b2c3d4e", "0x5f6a7b8c9d", "s3cret", "encryption", "password"})
    EXPECT_EQ(saved.find(secret), std::string::npos) << secret;
}

TEST_F(ConfigFileTest, AnUnknownWindowSavesTheLetterUAndNoRadioRowsAndLoadsSuchAFile) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"radio_type", "Mystery"}})});
  UnknownConfigFrame* window = Open<UnknownConfigFrame>();
  const fs::path path = SaveAs(*window, "unknown.cfg");
  const std::string saved = ReadWholeFile(path);
  EXPECT_EQ(
      saved.substr(0, saved.find('\n', saved.find("Radio type=")) + 1),
      "******* This file was automatically generated. DO NOT EDIT ********\n\nRadio type=U\n");
  EXPECT_NE(saved.find("[lan0][ip][gateway]=0.0.0.0\n\n------ End of configuration parameters"),
            std::string::npos);

  const std::size_t writes = Requests(kWriteConfigCommand).size();
  LoadThroughMenu(*window, path);
  std::vector<std::size_t> counts = RowCounts(kWriteConfigCommand);
  counts.erase(counts.begin(), counts.begin() + static_cast<long>(writes));
  EXPECT_EQ(counts, (std::vector<std::size_t>{20, 20, 1}));
  EXPECT_EQ(Log(*window), "Welcome to the Message Log.\n");
}

// The loaded rows are shown and written at once, with no restart and no rescan.
TEST_F(ConfigFileTest, ALoadedFileIsShownAndWrittenAtOnce) {
  TestRadioWindow* window = ShownTestWindow();
  const fs::path path = SaveAs(*window, "edited.cfg");
  Edit(path, {{"[lan0][ip][ip address]=10.0.0.5\n", "[lan0][ip][ip address]=10.0.0.77\n"},
              {"[station name]=Front desk\n", "[station name]=Loading bay\n"}});
  const std::size_t before = CommandOrder().size();
  const int polls = PollsReceived(*peer_);
  LoadThroughMenu(*window, path);

  EXPECT_EQ(CommandsSince(before), (std::vector<int>{kWriteConfigCommand, kWriteConfigCommand,
                                                     kWriteConfigCommand, kWriteConfigCommand}));
  EXPECT_EQ(PollsReceived(*peer_), polls);
  const std::vector<json> writes = Requests(kWriteConfigCommand);
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(Values(writes[1]).at(IP_VAL - 20), "10.0.0.77");
  EXPECT_EQ(Values(writes[1]).at(NETMASK_VAL - 20), "255.255.255.0");
  EXPECT_EQ(Values(writes[3]), (std::vector<std::string>{"ANY", "Loading bay", "builtin"}));
  EXPECT_EQ(Text(window->Notebook()->NetworkPage()->IpField()), "10.0.0.77");
  EXPECT_EQ(Text(window->RadioPage().Field(1)), "Loading bay");
  EXPECT_EQ(window->RadioPage().calls.back(), "after update");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(Log(*window), "Welcome to the Message Log.\n");
}

// A file edited where lines end in CR LF loads its values without the carriage returns.
TEST_F(ConfigFileTest, AFileWithCarriageReturnLineEndsLoadsItsValuesWithoutThem) {
  TestRadioWindow* window = ShownTestWindow();
  const fs::path path = SaveAs(*window, "crlf.cfg");
  std::string text;
  for (const char byte : ReadWholeFile(path)) text += byte == '\n' ? "\r\n" : std::string(1, byte);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  LoadThroughMenu(*window, path);
  const std::vector<json> writes = Requests(kWriteConfigCommand);
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(Values(writes[1]).at(IP_VAL - 20), "10.0.0.5");
  EXPECT_EQ(Values(writes[2]), std::vector<std::string>{"0.0.0.0"});
  EXPECT_EQ(Values(writes[3]), (std::vector<std::string>{"ANY", "Front desk", "builtin"}));
  for (const json& write : writes)
    for (const std::string& value : Values(write))
      EXPECT_EQ(value.find('\r'), std::string::npos) << value;
}

// A file whose row lines do not name, in order, the rows they would load (a damaged file, one
// of another program, one with a line removed or added by hand) loads nothing: the rows, the
// display and the device stay as they were, and the log says which line and row.
TEST_F(ConfigFileTest, AFileWhoseLinesDoNotNameTheirRowsLoadsNothing) {
  TestRadioWindow* window = ShownTestWindow();
  const fs::path saved = SaveAs(*window, "saved.cfg");
  const std::string text = ReadWholeFile(saved);
  std::string random_bytes(3000, '\0');
  unsigned seed = 20035;
  for (char& byte : random_bytes) {
    seed = seed * 1103515245 + 12345;
    byte = static_cast<char>(seed >> 16);
  }
  const std::string netmask_line = "[lan0][ip][netmask]=255.255.255.0\n";
  const struct {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"one line removed", ReplaceOnce(text, "[lan0][ip][ip address]=10.0.0.5\n", ""),
       "Configuration reading  :\n\t Line 42 should hold [lan0][ip][ip address]\n"
       "\t Nothing was loaded into the unit.\n"},
      {"one line added", ReplaceOnce(text, netmask_line, netmask_line + netmask_line),
       "Configuration reading  :\n\t Line 44 should hold [lan0][ip][gateway]\n"
       "\t Nothing was loaded into the unit.\n"},
      {"a wrong key", ReplaceOnce(text, "[uart0][hardware][baud]=", "[uart0][hardware][speed]="),
       "Configuration reading  :\n\t Line 4 should hold [uart0][hardware][baud]\n"
       "\t Nothing was loaded into the unit.\n"},
      {"cut short", text.substr(0, text.find(netmask_line)) + netmask_line,
       "Configuration reading  :\n\t Line 44 should hold [lan0][ip][gateway]\n"
       "\t The file ends before it.\n\t Nothing was loaded into the unit.\n"},
      {"the empty file", "",
       "Configuration reading  :\n\t Line 1 should hold [uart0][hardware][baud]\n"
       "\t The file ends before it.\n\t Nothing was loaded into the unit.\n"},
      {"random bytes", random_bytes, ""},
  };
  EditGateway(*window);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder_.Path() / "damaged.cfg";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
    window->LogWindow().SetLog("before\n", false);
    const std::size_t before = CommandOrder().size();
    LoadThroughMenu(*window, path);
    EXPECT_EQ(CommandsSince(before), std::vector<int>{});
    if (!c.message.empty()) {
      EXPECT_EQ(Log(*window), c.message);
    }
    EXPECT_TRUE(Log(*window).starts_with("Configuration reading  :\n\t Line "));
    EXPECT_EQ(LogDisplay(*window), Log(*window));
    EXPECT_TRUE(window->LogWindow().IsShown());
    EXPECT_EQ(Text(window->Notebook()->NetworkPage()->GatewayField()), "10.0.0.9");
    EXPECT_EQ(Text(window->Notebook()->NetworkPage()->IpField()), "10.0.0.5");
    ExpectGatewayEditUnsaved(*window);
    EXPECT_EQ(RowValueText(window->UnitConfigArray()[IP_VAL]), "10.0.0.5");
    EXPECT_FALSE(window->ReadConfig(path.string())) << "a refused file is no success";
  }
}

// The radio rows keep the values they held and are written again with the loaded unit rows.
TEST_F(ConfigFileTest, AFileOfAnotherRadioTypeLoadsTheUnitRowsOnlyAfterTheTwoLineMessage) {
  TestRadioWindow* window = ShownTestWindow();
  const fs::path path = SaveAs(*window, "dravlin.cfg");
  Edit(path, {{"Radio type=T\n", "Radio type=D\n"},
              {"[gateway]=0.0.0.0\n", "[gateway]=10.0.0.1\n"},
              {"[network name]=ANY\n", "[network name]=Elsewhere\n"}});
  const std::size_t writes = Requests(kWriteConfigCommand).size();
  LoadThroughMenu(*window, path);

  const std::string message =
      "Configuration reading  :\n\t Radio type doesn't match current unit\n"
      "\tRadio parameters will not be read.\n";
  EXPECT_EQ(Log(*window), message);
  EXPECT_EQ(LogDisplay(*window), message);
  EXPECT_TRUE(window->LogWindow().IsShown());
  const std::vector<json> written = Requests(kWriteConfigCommand);
  ASSERT_EQ(written.size(), writes + 4);
  EXPECT_EQ(Values(written[writes + 2]), std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(Values(written[writes + 3]),
            (std::vector<std::string>{"ANY", "Front desk", "builtin"}));
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[GATEWAY_VAL]), "10.0.0.1");
}

// A device that refuses the write: its line is in the log, and the rows hold the loaded values.
TEST_F(ConfigFileTest, ARefusedWriteAfterLoadingLeavesItsLineAndTheLoadedRows) {
  TestRadioWindow* window = ShownTestWindow(
      Device("10.0.0.5", "Front desk", {{"faults", {{"commands", {{"17", {{"status", 3}}}}}}}}));
  const fs::path path = SaveAs(*window, "refused.cfg");
  Edit(path, {{"[netmask]=255.255.255.0\n", "[netmask]=255.0.0.0\n"}});
  LoadThroughMenu(*window, path);
  EXPECT_EQ(Log(*window), "pbs writing config to unit \n");
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(RowCounts(kWriteConfigCommand), std::vector<std::size_t>{20});
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[NETMASK_VAL]), "255.0.0.0");
  EXPECT_TRUE(Requests(kResetCommand).empty());
}

TEST_F(ConfigFileTest, AFileThatCannotBeReadChangesNothing) {
  TestRadioWindow* window = ShownTestWindow();
  EditGateway(*window);
  fs::create_directory(folder_.Path() / "a folder.cfg");
  const std::size_t before = CommandOrder().size();
  for (const fs::path& path : {folder_.Path() / "missing.cfg", folder_.Path() / "a folder.cfg"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(window->ReadConfig(path.string()));
    EXPECT_EQ(Log(*window), "Cannot open configuration file \nfor reading. ");
    EXPECT_TRUE(window->LogWindow().IsShown());
  }
  EXPECT_EQ(CommandsSince(before), std::vector<int>{});
  EXPECT_EQ(Text(window->Notebook()->NetworkPage()->GatewayField()), "10.0.0.9");
  ExpectGatewayEditUnsaved(*window);
}

// Nothing is read from the device and the rows keep their values, so the edit still counts as
// unsaved.
TEST_F(ConfigFileTest, AFileThatCannotBeOpenedForWritingLeavesTheRowsAlone) {
  TestRadioWindow* window = ShownTestWindow();
  EditGateway(*window);
  const fs::path taken = folder_.Path() / "taken.cfg";
  fs::create_directory(taken);
  const std::size_t before = CommandOrder().size();
  SaveAs(*window, "taken.cfg");
  EXPECT_EQ(Log(*window), kCannotWrite);
  EXPECT_EQ(LogDisplay(*window), kCannotWrite);
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(CommandsSince(before), std::vector<int>{});
  ExpectGatewayEditUnsaved(*window);
  EXPECT_FALSE(window->SaveConfig((folder_.Path() / "missing" / "x.cfg").string()));
  EXPECT_EQ(fs::directory_iterator(taken), fs::directory_iterator());
}

// A value with a line end (here as the device sent it) would give the file a line that no longer
// names its row: nothing is saved, the old file stays, and the log names the row.
TEST_F(ConfigFileTest, AValueWithALineEndIsNotSavedAndTheOldFileStaysAsItWas) {
  const struct {
    const char* name;
    json row;
    const char* row_line;
  } cases[] = {
      {"a newline in a unit row", UnitRowValue("lan0", "ip", "ip address", "10.0.0.5\n=7\n=odd"),
       "[lan0][ip][ip address]"},
      {"a carriage return in a radio row", RadioRow("station name", "Front\rdesk"),
       "[lan0][hardware][station name]"},
  };
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(Device("10.0.0." + std::to_string(5 + i), "Bay " + std::to_string(i),
                             {{"config", {cases[i].row}}}));
  ListDevices(devices);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    TestRadioWindow* window = OpenRadioWindow(static_cast<int>(i));
    window->ShowConfig();
    const fs::path path = folder_.Write("saved.cfg", "the configuration saved before\n");
    const std::size_t before = CommandOrder().size();
    SaveThroughMenu(*window, path);
    EXPECT_EQ(Log(*window), kCannotWrite + std::string("\n\t ") + c.row_line +
                                " holds a line end\n");
    EXPECT_TRUE(window->LogWindow().IsShown());
    EXPECT_EQ(ReadWholeFile(path), "the configuration saved before\n");
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"saved.cfg"});
    EXPECT_EQ(CommandsSince(before), std::vector<int>{});
    EXPECT_TRUE(window->DisplayEqualsUnitValues());
    EXPECT_FALSE(window->SaveConfig((folder_.Path() / "new.cfg").string()));
    EXPECT_FALSE(fs::exists(folder_.Path() / "new.cfg"));
  }
}

// The disk fills up part-way through the save: the file saved before stays as it was, no
// temporary file is left beside it, the user is told, and the rows keep their values.
TEST_F(ConfigFileTest, AFullDiskLeavesTheOldFileAsItWasAndTheRowsAlone) {
  const std::string log(1400, 'x');
  TestRadioWindow* window = ShownTestWindow(
      Device("10.0.0.5", "Front desk",
             {{"event_log", log}, {"association_log", log}, {"forwarding_table", log}}));
  EditGateway(*window);
  // One page for the old file and one for the new, which needs two.
  const SmallFileSystem disk(folder_.Path() / "disk", 8192);
  const fs::path path = disk.Path() / "saved.cfg";
  const std::string old_content = "the configuration saved before\n";
  std::ofstream(path, std::ios::binary) << old_content;
  SaveThroughMenu(*window, path);
  EXPECT_EQ(Log(*window), kCannotWrite);
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(ReadWholeFile(path), old_content);
  EXPECT_EQ(Names(disk.Path()), std::vector<std::string>{"saved.cfg"});
  ExpectGatewayEditUnsaved(*window);

  // With room again, the same save goes through.
  fs::remove(path);
  SaveThroughMenu(*window, path);
  EXPECT_EQ(ReadWholeFile(path).substr(0, 67),
            "******* This file was automatically generated. DO NOT EDIT ********");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
}

}  // namespace
}  // namespace guitest
