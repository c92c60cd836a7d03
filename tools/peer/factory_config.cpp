// The factory rows: one table for the unit rows, one per radio type, one for the encryption rows.
// Values are ones the configuration window shows and accepts as they are.
#include "peer/factory_config.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "peer/json_fields.h"

namespace peer {
namespace {

// One row as four views into string literals, which keeps the tables constexpr. SetAll copies them
// into owned strings when a store is built.
struct FactoryRow {
  std::string_view interface;
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// IpRow and StationRow spell "lan0" as a literal. They must match kLan to address the same rows
// the tables set, such as the unit table's empty "ip address" row that FactoryConfig then fills.
constexpr std::string_view kUart = "uart0";
constexpr std::string_view kLan = "lan0";

// In the order of the configuration window's unit table. The IP address row is filled in from the
// device's own address.
constexpr std::array<FactoryRow, kUnitRowCount> kUnitRows = {{
    {kUart, "hardware", "baud", "9600"},
    {kUart, "hardware", "data bits", "8"},
    {kUart, "hardware", "parity", "none"},
    {kUart, "hardware", "stop bits", "1"},
    {kUart, "software", "line length", "128"},
    {kUart, "software", "input timeout", "100"},
    {kUart, "software", "delimiters", "0x0d"},
    {kUart, "software", "protocol", "passthrough"},
    {kUart, "flow control", "incoming software", "no"},
    {kUart, "flow control", "outgoing software", "no"},
    {kUart, "flow control", "rts", "no"},
    {kUart, "flow control", "cts", "no"},
    {kUart, "flow control", "dtr", "no"},
    {kUart, "flow control", "dsr", "no"},
    {kUart, "i/o control", "rts", "none"},
    {kUart, "i/o control", "cts", "assert"},
    {kUart, "i/o control", "dtr", "none"},
    {kUart, "i/o control", "dsr", "assert"},
    {kUart, "passthrough", "socket", "rmpbind"},
    {kUart, "telnet", "connect", "command prompt"},
    {kUart, "telnet", "ip address", "0.0.0.0"},
    {kUart, "telnet", "tcp port", "23"},
    {kUart, "telnet", "reopen after shutdown", "off"},
    {kUart, "rmpbind", "source address", "default"},
    {kUart, "rmpbind", "source address filter", "none"},
    {kUart, "rmpbind", "destination address", "dynamic"},
    {kUart, "rmpbind", "transmit try count", "infinite"},
    {kUart, "rmpbind", "transmit retry interval", "100"},
    {kUart, "tcpbind1a", "local tcp port", "8000"},
    {kUart, "tcpbind1a", "reopen after shutdown", "off"},
    {kUart, "tcpbind1b", "ip address", "0.0.0.0"},
    {kUart, "tcpbind1b", "remote tcp port", "8001"},
    {kUart, "tcpbind1b", "reopen after shutdown", "off"},
    {kUart, "tcpbind2", "local tcp port", "8002"},
    {kUart, "tcpbind2", "reopen after shutdown", "off"},
    {kUart, "tcpbind3", "ip address", "0.0.0.0"},
    {kUart, "tcpbind3", "remote tcp port", "8003"},
    {kUart, "tcpbind3", "reopen after shutdown", "off"},
    {kLan, "ip", "ip address", ""},
    {kLan, "ip", "netmask", "255.255.255.0"},
    {kLan, "ip", "gateway", "0.0.0.0"},
}};

// Each array size must equal its number of rows. A larger size would fill the tail with empty
// rows, and SetAll would write them into every store. These rows are set only for a known radio
// type whose content Encrypts.
constexpr std::array<FactoryRow, 6> kEncryptionRows = {{
    {kLan, "hardware", "enable encryption", "no"},
    {kLan, "encryption", "transmit key", "1"},
    {kLan, "encryption", "encryption key 1", "0x"},
    {kLan, "encryption", "encryption key 2", "0x"},
    {kLan, "encryption", "encryption key 3", "0x"},
    {kLan, "encryption", "encryption key 4", "0x"},
}};

// The radio rows of each type but "station name", which every type has and which is filled in
// from the device's station name.
constexpr std::array<FactoryRow, 7> kVaskelRows = {{
    {kLan, "hardware", "network name", "ANY"},
    {kLan, "hardware", "mac address", "builtin"},
    {kLan, "hardware", "ap density", "1"},
    {kLan, "hardware", "transmit rate", "auto"},
    {kLan, "hardware", "medium reservation", "none"},
    {kLan, "hardware", "network operation", "ess"},
    {kLan, "hardware", "channel", "0"},
}};
// Rows with an empty value, such as "transmit rate" here, are still set: an empty string is the
// stored value.
constexpr std::array<FactoryRow, 7> kZephrinRows = {{
    {kLan, "hardware", "ESSID", "ANY"},
    {kLan, "hardware", "mac address", "builtin"},
    {kLan, "hardware", "radio mode", "station"},
    {kLan, "hardware", "international timeout", "10"},
    {kLan, "hardware", "dsmu", "no"},
    {kLan, "hardware", "transmit rate", ""},
    {kLan, "hardware", "antenna diversity", "yes"},
}};
constexpr std::array<FactoryRow, 4> kPellaroRows = {{
    {kLan, "hardware", "ESSID", "ANY"},
    {kLan, "hardware", "mac address", "builtin"},
    {kLan, "hardware", "operating mode", "ess"},
    {kLan, "hardware", "refresh interval", "10"},
}};
constexpr std::array<FactoryRow, 7> kHathrinRows = {{
    {kLan, "hardware", "ESSID", "ANY"},
    {kLan, "hardware", "mac address", "builtin"},
    {kLan, "hardware", "operating mode", "ess"},
    {kLan, "hardware", "medium reservation", "none"},
    {kLan, "hardware", "channel", "0"},
    {kLan, "hardware", "transmit rate", ""},
    {kLan, "hardware", "antenna diversity", "yes"},
}};

// Pairs a radio_type name from the devices file with its row table. The span views a static array,
// so it never dangles.
struct RadioType {
  std::string_view name;
  std::span<const FactoryRow> rows;
};
// DeviceContent's default radio_type is "Dravlin", so a device whose file names none gets the
// first table's rows.
constexpr std::array<RadioType, 4> kRadioTypes = {{
    {"Dravlin", kVaskelRows},
    {"Zephrin", kZephrinRows},
    {"Pellaro", kPellaroRows},
    {"Hathrin", kHathrinRows},
}};

// Linear search by exact, case-sensitive name. Null for an unknown name, which FactoryConfig
// treats as a device with no radio, station or encryption rows.
const RadioType* RadioTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kRadioTypes, name, &RadioType::name);
  return found == kRadioTypes.end() ? nullptr : &*found;
}

// Copies each view into owned strings, in table order.
void SetAll(ConfigStore& store, std::span<const FactoryRow> rows) {
  for (const FactoryRow& row : rows)
    store.Set({std::string(row.interface), std::string(row.section), std::string(row.key)},
              std::string(row.value));
}

}  // namespace

RowAddress IpRow() { return {"lan0", "ip", "ip address"}; }
RowAddress StationRow() { return {"lan0", "hardware", "station name"}; }
RowAddress PasswordRow() { return {"system", "configure", "password"}; }

// Looks only at the first byte of the level, and an empty level counts as no encryption. The
// default {6, 0} encrypts, while {0} or {3, 5} does not.
bool Encrypts(const DeviceContent& content) {
  return !content.encryption_level.empty() && content.encryption_level[0] != 0 &&
         content.encryption_level[0] != 3;
}

// The order of steps matters. Unit rows come first, then the IP row from the device's own address,
// then the radio rows with the station name, the encryption rows and the password. The file's
// overrides are applied last, in file order, so they land over any factory row, the password and
// IP rows included.
ConfigStore FactoryConfig(const DeviceConfig& device) {
  const DeviceContent& content = *device.content;
  ConfigStore store;
  SetAll(store, kUnitRows);
  store.Set(IpRow(), DottedQuad(device.ip));
  // For an unknown radio type, the station row and the encryption rows are skipped as well as the
  // radio rows.
  if (const RadioType* radio = RadioTypeNamed(content.radio_type)) {
    SetAll(store, radio->rows);
    store.Set(StationRow(), device.station);
    if (Encrypts(content)) SetAll(store, kEncryptionRows);
  }
  // Set even when empty, which Accepts in the command table treats as no password.
  store.Set(PasswordRow(), content.password);
  for (const ConfigOverride& row : content.config) store.Set(row.address, row.value);
  return store;
}

}  // namespace peer
