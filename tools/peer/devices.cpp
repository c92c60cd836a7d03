// Reading the devices file into the table of played devices.
#include "peer/devices.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "peer/described_device.h"

namespace peer {
namespace {

using nlohmann::json;

// Both fields are optional so that ReadGenerate can tell which of the two required keys the object
// left out. ReadCount bounds count to 1 through kMaxGeneratedDevices.
struct Generation {
  std::optional<std::uint32_t> count;
  std::optional<DescribedDevice> base;
};

// The file as read, before any identity is filled in: devices are realised only after the whole
// document has been read without error.
struct DevicesTable {
  std::vector<DescribedDevice> listed;
  std::optional<Generation> generated;
};

bool ReadCount(const json& value, Generation& generate, ConfigError& error) {
  return ReadIntegerAs(value, generate.count.emplace(), error, 1, kMaxGeneratedDevices);
}

bool ReadBase(const json& value, Generation& generate, ConfigError& error) {
  return ReadDescribedDevice(value, generate.base.emplace(), error);
}

constexpr std::array<FieldRule<Generation>, 2> kGenerateRules = {{
    {"count", ReadCount},
    {"base", ReadBase},
}};

// Each entry is appended before it is read. A failure stops the whole read, and its error is put
// under the entry's index so the message points at it.
bool ReadListed(const json& value, DevicesTable& table, ConfigError& error) {
  if (!value.is_array()) return Fail(error, "expected a list of devices");
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!ReadDescribedDevice(value[i], table.listed.emplace_back(), error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

// The generate object is marked present before its fields are read. A missing key is reported
// under its own name: {"count": 3} fails with path "base" and "is required".
bool ReadGenerate(const json& value, DevicesTable& table, ConfigError& error) {
  Generation& generate = table.generated.emplace();
  if (!ReadFields<Generation>(value, kGenerateRules, generate, error)) return false;
  if (!generate.count || !generate.base) {
    error.path = generate.count ? "base" : "count";
    return Fail(error, "is required");
  }
  return true;
}

constexpr std::array<FieldRule<DevicesTable>, 2> kTableRules = {{
    {"devices", ReadListed},
    {"generate", ReadGenerate},
}};

// Listed devices get the default Numbering, index 0 of 1, so their identity stands as given.
// Generated ones get index i of count: count 3 gives indices 0, 1 and 2, each with count 3. Error
// paths are wrapped from the innermost part outward, index before "devices" and "base" before
// "generate".
bool RealiseAll(const DevicesTable& table, std::vector<DeviceConfig>& devices, ConfigError& error) {
  for (std::size_t i = 0; i < table.listed.size(); ++i) {
    if (!Realise(table.listed[i], {}, devices.emplace_back(), error)) {
      error.UnderIndex(i);
      error.Under("devices");
      return false;
    }
  }
  if (!table.generated) return true;
  const std::uint32_t count = *table.generated->count;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!Realise(*table.generated->base, {.index = i, .count = count}, devices.emplace_back(),
                 error)) {
      error.Under("base");
      error.Under("generate");
      return false;
    }
  }
  return true;
}

// Only RMP addresses are compared; repeated serials, MACs or IPs pass. Generated devices that
// collide with listed ones are caught too. The first repeat stops the check, and the message gives
// that address in dotted form.
bool AddressesUnique(const std::vector<DeviceConfig>& devices, ConfigError& error) {
  std::unordered_set<std::uint32_t> seen;
  for (const DeviceConfig& device : devices) {
    if (!seen.insert(device.rmp_address).second)
      return Fail(error, "two devices have the RMP address " + DottedQuad(device.rmp_address));
  }
  return true;
}

}  // namespace

// The output is cleared first, but after a failure it may still hold the devices realised before
// the fault. The && chain keeps the order: read all fields, realise, then check addresses.
bool ReadDeviceTable(const json& document, std::vector<DeviceConfig>& devices, ConfigError& error) {
  DevicesTable table;
  devices.clear();
  return ReadFields<DevicesTable>(document, kTableRules, table, error) &&
         RealiseAll(table, devices, error) && AddressesUnique(devices, error);
}

bool LoadDeviceFile(const std::string& path, std::vector<DeviceConfig>& devices,
                    std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions turned off, bad JSON becomes a discarded value that is checked next, instead
  // of throwing.
  const json document = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    error = path + ": not valid JSON";
    return false;
  }
  ConfigError config_error;
  if (!ReadDeviceTable(document, devices, config_error)) {
    error = path + ": " + config_error.Text();
    return false;
  }
  return true;
}

}  // namespace peer
