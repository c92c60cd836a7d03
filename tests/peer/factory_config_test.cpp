// The factory rows of a device: the 41 unit rows, the radio rows of each radio type, the encryption
// rows by encryption level, the identity rows and the devices file's own rows.
#include "peer/factory_config.h"

#include <gtest/gtest.h>

#include "command_support.h"

namespace {

using nlohmann::json;
using Row = peer::RowAddress;

// Reads a devices table holding the single device DeviceA(extra) and returns that device's factory
// store. A read failure fails the test and prints the error's text, and if no device was read,
// devices.at(0) then throws instead of reading past an empty vector.
peer::ConfigStore FactoryOf(const json& extra) {
  std::vector<peer::DeviceConfig> devices;
  peer::ConfigError error;
  EXPECT_TRUE(peer::ReadDeviceTable({{"devices", {commandtest::DeviceA(extra)}}}, devices, error))
      << error.Text();
  return peer::FactoryConfig(devices.at(0));
}

// Turns an absent row into the text "<absent>", so a missing row and a row holding an empty string
// (such as the password below) compare differently.
std::string ValueOf(const peer::ConfigStore& store, const Row& row) {
  const auto value = store.Get(row);
  return value ? std::string(*value) : "<absent>";
}

TEST(PeerFactoryConfig, UnitRowsHaveValuesTheWindowShows) {
  const peer::ConfigStore store = FactoryOf(json::object());
  const struct {
    Row row;
    std::string value;
  } cases[] = {
      {{"uart0", "hardware", "baud"}, "9600"},
      {{"uart0", "software", "protocol"}, "passthrough"},
      {{"uart0", "i/o control", "cts"}, "assert"},
      {{"uart0", "rmpbind", "transmit try count"}, "infinite"},
      {{"uart0", "tcpbind3", "reopen after shutdown"}, "off"},
      {{"lan0", "ip", "ip address"}, "10.0.0.2"},  // the device's own
      {{"lan0", "ip", "netmask"}, "255.255.255.0"},
      {{"lan0", "hardware", "station name"}, "Lobby"},
      {{"system", "configure", "password"}, ""},
  };
  // The row's key is printed with a failure so that the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(ValueOf(store, c.row), c.value) << c.row.key;
}

// For each radio type the store holds the unit rows, the password row, the six encryption rows
// only when the type has radio rows, and then its radio rows. For "Pellaro" that is kUnitRowCount
// + 1 + 6 + 5, and for "Quixotic" it is kUnitRowCount + 1.
TEST(PeerFactoryConfig, RadioTypeChoosesTheRadioRows) {
  const struct {
    std::string type;
    std::size_t radio_rows;
    Row own_row;
  } cases[] = {
      {"Dravlin", 8, {"lan0", "hardware", "ap density"}},
      {"Zephrin", 8, {"lan0", "hardware", "dsmu"}},
      {"Pellaro", 5, {"lan0", "hardware", "refresh interval"}},
      {"Hathrin", 8, {"lan0", "hardware", "antenna diversity"}},
      {"Quixotic", 0, {"lan0", "hardware", "station name"}},
  };
  constexpr std::size_t kPasswordRow = 1;
  constexpr std::size_t kEncryptionRows = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const peer::ConfigStore store = FactoryOf({{"radio_type", c.type}});
    const std::size_t encryption = c.radio_rows > 0 ? kEncryptionRows : 0;
    EXPECT_EQ(store.size(), peer::kUnitRowCount + kPasswordRow + encryption + c.radio_rows);
    // For the type with no radio rows, own_row is station name, which the default device has (test
    // above), so that row must come with the radio rows rather than the unit rows.
    EXPECT_EQ(store.Get(c.own_row).has_value(), c.radio_rows > 0);
  }
}

// The level is a JSON array. [6] and [14, 1] bring the encryption rows and the enable-encryption
// row, while [0], [3] and the empty array bring neither.
TEST(PeerFactoryConfig, EncryptionRowsOnlyForALevelThatAllowsKeys) {
  const Row transmit_key = {"lan0", "encryption", "transmit key"};
  const struct {
    json level;
    bool rows;
  } cases[] = {{{6}, true}, {{14, 1}, true}, {{0}, false}, {{3}, false}, {json::array(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level.dump());
    const peer::ConfigStore store = FactoryOf({{"encryption_level", c.level}});
    EXPECT_EQ(store.Get(transmit_key).has_value(), c.rows);
    EXPECT_EQ(store.Get({"lan0", "hardware", "enable encryption"}).has_value(), c.rows);
  }
}

// A config entry whose address matches a factory row replaces that row's value, and an entry for
// an unknown address becomes a new row. The device's password is stored under PasswordRow().
TEST(PeerFactoryConfig, FileRowsReplaceAndAddRowsAndThePasswordIsARow) {
  const peer::ConfigStore store = FactoryOf(
      {{"password", "secret"},
       {"config",
        {{{"interface", "uart0"}, {"section", "hardware"}, {"key", "baud"}, {"value", "19200"}},
         {{"interface", "x"}, {"section", "y"}, {"key", "z"}, {"value", "new"}}}}});
  EXPECT_EQ(ValueOf(store, {"uart0", "hardware", "baud"}), "19200");
  EXPECT_EQ(ValueOf(store, {"x", "y", "z"}), "new");
  EXPECT_EQ(ValueOf(store, peer::PasswordRow()), "secret");
}

}  // namespace
