// The encryption rows and page of a radio-type window against the device peer: one request of six
// rows between the unit and the radio rows, both ways; the keys shown masked, compared and written;
// no tab and no rows for a card without keys; and no key in the console or the message log.
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/row_comparison.h"
#include "notebook_tabs.h"
#include "pages/encrypt_page.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "radios/vaskel_config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr char kUpdate[] = "Update and Reset Unit";
const std::string kStoredKey = "0x0123456789abcdef0123456789";  // a 104-bit key

json EncryptionRow(const char* section, const char* key, const std::string& value) {
  return UnitRowValue("lan0", section, key, value);
}

// A card of level 6 (the peer's default) with encryption on, key 2 the transmit key, key 1 set.
json DeviceWithKeys(json extra = json::object(), const std::string& address = "10.0.0.5") {
  json device = Device(address, "Front desk",
                       {{"restart_down_ms", 0},
                        {"config",
                         {EncryptionRow("hardware", "enable encryption", "yes"),
                          EncryptionRow("encryption", "transmit key", "2"),
                          EncryptionRow("encryption", "encryption key 1", kStoredKey)}}});
  device.update(extra);
  return device;
}

// The data of a data packet: data_len bytes from byte 32 of its 1468.
std::string Data(const json& line) {
  constexpr std::size_t kDataOffset = 32;
  const std::vector<std::uint8_t> bytes = testsupport::PeerProcess::Bytes(line);
  const std::size_t length = line.value("data_len", std::size_t{0});
  if (bytes.size() < kDataOffset + length) return {};
  return std::string(bytes.begin() + kDataOffset, bytes.begin() + kDataOffset + length);
}

// Whether the encryption page's display equals the window's encryption rows.
bool KeysEqualRows(QuorvelConfigFrame& window) {
  window.Notebook()->SetConfigFromDisplay(1);
  return RowsEqual(window.StaticEncryptConfigArray(), window.EncryptConfigArray(),
                   window.EncryptConfigSize());
}

class EncryptionWindowTest : public ConfigWindowTest {
 protected:
  VaskelConfigFrame* Open(int index = 0) {
    auto* window = new VaskelConfigFrame(index, list_);
    ProcessPendingEvents();
    return window;
  }
  static EncryptPage* Page(const VaskelConfigFrame& window) {
    return dynamic_cast<EncryptPage*>(window.RadioPage()->EncryptionPage());
  }
  // The data of every configuration request of `command` that carried `rows` rows, each once.
  std::vector<std::string> RequestData(int command, std::size_t rows) const {
    std::vector<std::string> data;
    for (const json& line : peer_->FirstTries())
      if (line.contains("request") && line["request"].value("command", -1) == command &&
          line["request"].contains("rows") && line["request"]["rows"].size() == rows)
        data.push_back(Data(line));
    return data;
  }
};

TEST_F(EncryptionWindowTest, SixEncryptionRowsTravelInOneRequestBetweenTheUnitAndTheRadioRows) {
  ListDevices({DeviceWithKeys()});
  VaskelConfigFrame* window = Open();
  ASSERT_NE(window->EncryptConfigArray(), nullptr);
  EXPECT_EQ(window->StaticEncryptConfigArray(), encrypt_empty_config.data());
  EXPECT_EQ(TabTitles(*window->RadioPage()).back(), "Encryption");
  EncryptPage* page = Page(*window);
  ASSERT_NE(page, nullptr);

  window->ShowConfig();
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
  using namespace std::string_literals;
  EXPECT_EQ(RequestData(kReadConfigCommand, 6),
            std::vector<std::string>{"\0"s                                         // password
                                     "lan0\0hardware\0enable encryption\0"s        //
                                     "\0encryption\0transmit key\0"s               // new section
                                     "encryption key 1\0encryption key 2\0"s       //
                                     "encryption key 3\0encryption key 4\0"s});
  EXPECT_TRUE(page->EnableBox()->GetValue());
  EXPECT_EQ(page->TransmitKeyBox()->GetSelection(), 1);
  EXPECT_EQ(Text(page->KeyField(0)), std::string(26, '*'));
  EXPECT_EQ(Text(page->KeyField(1)), "") << "the peer's empty key \"0x\"";
  EXPECT_TRUE(KeysEqualRows(*window));

  page->KeyField(1)->ChangeValue("abcde");
  EXPECT_FALSE(KeysEqualRows(*window));
  Click(window, kUpdate);
  EXPECT_EQ(Log(*window), "Upload and reset successful\n");
  EXPECT_EQ(RowCounts(kWriteConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
  EXPECT_EQ(RequestData(kWriteConfigCommand, 6),
            std::vector<std::string>{"\0"s                                          // password
                                     "lan0\0hardware\0\0enable encryption\0yes\0"s  //
                                     "\0\0\0encryption\0\0transmit key\0"s "2\0"s   // new section
                                     "\0encryption key 1\0"s + kStoredKey + "\0"s +  // untouched
                                     "\0encryption key 2\0"s "0x6162636465\0"s      // typed
                                     "\0encryption key 3\0"s "0x\0"s                //
                                     "\0encryption key 4\0"s "0x\0"s});
  // After the write each field shows the mask of the key now in the device.
  EXPECT_EQ(Text(page->KeyField(1)), std::string(10, '*'));
  EXPECT_TRUE(KeysEqualRows(*window));
}

TEST_F(EncryptionWindowTest, ACardWithoutKeysHasNoEncryptionTabAndSendsNoEncryptionRows) {
  const int levels[] = {0, 3};
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(levels); ++i)
    devices.push_back(DeviceWithKeys({{"encryption_level", {levels[i], 0}}},
                                     "10.0.0." + std::to_string(5 + i)));
  ListDevices(devices);
  for (std::size_t i = 0; i < std::size(levels); ++i) {
    SCOPED_TRACE(levels[i]);
    VaskelConfigFrame* window = Open(static_cast<int>(i));
    EXPECT_EQ(window->EncryptConfigArray(), nullptr);
    EXPECT_EQ(window->RadioPage()->EncryptionPage(), nullptr);
    EXPECT_EQ(TabTitles(*window->RadioPage()), (std::vector<std::string>{"Basic", "Advanced"}));
    const std::size_t reads = Requests(kReadConfigCommand).size();
    const std::size_t writes = Requests(kWriteConfigCommand).size();
    window->ShowConfig();
    Click(window, kUpdate);
    EXPECT_EQ(Log(*window), "Upload and reset successful\n");
    std::vector<std::size_t> read_rows = RowCounts(kReadConfigCommand);
    std::vector<std::size_t> written_rows = RowCounts(kWriteConfigCommand);
    read_rows.erase(read_rows.begin(), read_rows.begin() + static_cast<long>(reads));
    written_rows.erase(written_rows.begin(), written_rows.begin() + static_cast<long>(writes));
    EXPECT_EQ(read_rows, (std::vector<std::size_t>{20, 20, 1, 8}));
    EXPECT_EQ(written_rows, (std::vector<std::size_t>{20, 20, 1, 8}));
  }
}

// Keys are secrets: they travel only in the configuration write.
TEST_F(EncryptionWindowTest, NoKeyReachesTheConsoleOrTheMessageLog) {
  const std::string typed = "Sesame-Street";  // 13 characters: a 104-bit key
  const std::string typed_hex = "0x536573616d652d537472656574";
  ListDevices({DeviceWithKeys()});
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  VaskelConfigFrame* window = Open();
  window->ShowConfig();
  Page(*window)->KeyField(2)->ChangeValue(typed);
  Page(*window)->KeyField(3)->ChangeValue("0xbad");
  Click(window, kUpdate);  // refused: key 4 is too short
  Page(*window)->KeyField(3)->ChangeValue("");
  Click(window, kUpdate);
  const std::string console = testing::internal::GetCapturedStdout() +
                              testing::internal::GetCapturedStderr();
  EXPECT_EQ(RequestData(kWriteConfigCommand, 6).size(), 1u) << "the keys were written";
  EXPECT_EQ(RowValueText(window->EncryptConfigArray()[4]), typed_hex);
  const std::string log = Log(*window) + LogDisplay(*window);
  for (const std::string& secret : {kStoredKey, kStoredKey.substr(2), typed, typed_hex,
                                    typed_hex.substr(2), std::string("0xbad")}) {
    EXPECT_EQ(console.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
}


}  // namespace
}  // namespace guitest
