// Reading one device of the devices file, and turning it into the configuration of a device.
#include "peer/described_device.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "peer/codec.h"
#include "peer/content_fields.h"

namespace peer {
namespace {

using nlohmann::json;

// 0xFFFFFFFE: every address but the poll's destination.
constexpr std::uint32_t kHighestDeviceAddress = kEveryone - 1;

bool ReadRmpAddress(const json& value, DescribedDevice& described_device, ConfigError& error) {
  std::uint32_t address = 0;
  const bool read = value.is_string()
                        ? ReadDottedQuad(value, address, error)
                        : ReadIntegerAs(value, address, error, 0, kHighestDeviceAddress);
  if (!read) return false;
  if (address > kHighestDeviceAddress)
    return Fail(error, "255.255.255.255 is the poll's destination");
  described_device.rmp_address = address;
  return true;
}

// Maps '0' to '9', 'a' to 'f' and 'A' to 'F' to 0 to 15, and any other character to -1.
int HexDigit(char c) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const char lower = c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
  const std::size_t at = kDigits.find(lower);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool ReadMac(const json& value, DescribedDevice& described_device, ConfigError& error) {
  constexpr std::string_view kExpected = "expected a MAC address such as \"00:11:22:33:44:55\"";
  if (!value.is_string()) return Fail(error, std::string(kExpected));
  const std::string& text = value.get_ref<const std::string&>();
  MacAddress mac{};
  // 17 characters: two digits per byte and a colon between each pair, 6 * 3 - 1.
  if (text.size() != 3 * mac.size() - 1) return Fail(error, std::string(kExpected));
  for (std::size_t i = 0; i < mac.size(); ++i) {
    const int high = HexDigit(text[3 * i]);
    const int low = HexDigit(text[3 * i + 1]);
    // Byte i takes characters 3i and 3i+1, and 3i+2 must be ':' except after the last byte. For
    // example "0A:" gives 0x0A.
    const bool separated = i + 1 == mac.size() || text[3 * i + 2] == ':';
    if (high < 0 || low < 0 || !separated) return Fail(error, std::string(kExpected));
    mac[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  described_device.mac = mac;
  return true;
}

bool ReadWords(const json& value, DescribedDevice& described_device, ConfigError& error) {
  if (!value.is_array() || value.size() != kPollWordCount)
    return Fail(error, "expected 18 integers");
  for (std::size_t i = 0; i < kPollWordCount; ++i) {
    if (!ReadIntegerAs(value[i], described_device.base.words[i], error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

bool ReadReplyForm(const json& value, DescribedDevice& described_device, ConfigError& error) {
  std::uint16_t form = 0;
  if (!ReadIntegerAs(value, form, error) ||
      (form != static_cast<std::uint16_t>(ReplyForm::short_form) &&
       form != static_cast<std::uint16_t>(ReplyForm::long_form)))
    return Fail(error, "expected 90 or 108");
  described_device.base.reply_form = static_cast<ReplyForm>(form);
  return true;
}

template <std::uint16_t ProductComponent::*Field>
bool ReadComponentWord(const json& value, ProductComponent& product, ConfigError& error) {
  return ReadIntegerAs(value, product.*Field, error);
}

constexpr std::array<FieldRule<ProductComponent>, 5> kProductRules = {{
    {"type", ReadComponentWord<&ProductComponent::type>},
    {"second", ReadComponentWord<&ProductComponent::second>},
    {"product", ReadComponentWord<&ProductComponent::product>},
    {"vendor", ReadComponentWord<&ProductComponent::vendor>},
    {"options", ReadComponentWord<&ProductComponent::options>},
}};

// emplace marks the serial as given, which Realise tests to choose between numbering it and
// deriving it.
bool ReadSerial(const json& value, DescribedDevice& described_device, ConfigError& error) {
  return ReadText(value, kSerialWidth, described_device.serial.emplace(), error);
}

bool ReadIp(const json& value, DescribedDevice& described_device, ConfigError& error) {
  return ReadDottedQuad(value, described_device.ip.emplace(), error);
}

bool ReadStation(const json& value, DescribedDevice& described_device, ConfigError& error) {
  return ReadText(value, kStationWidth, described_device.station.emplace(), error);
}

bool ReadProduct(const json& value, DescribedDevice& described_device, ConfigError& error) {
  return ReadFields<ProductComponent>(value, kProductRules, described_device.base.product, error);
}

bool ReadDeviceFaults(const json& value, DescribedDevice& described_device, ConfigError& error) {
  return ReadFaults(value, described_device.base.faults, error);
}

constexpr std::array<FieldRule<DescribedDevice>, 9> kDeviceRules = {{
    {"rmp_address", ReadRmpAddress},
    {"serial", ReadSerial},
    {"mac", ReadMac},
    {"ip", ReadIp},
    {"station", ReadStation},
    {"words", ReadWords},
    {"reply_form", ReadReplyForm},
    {"product", ReadProduct},
    {"faults", ReadDeviceFaults},
}};

// Eight uppercase hex digits and the NUL fill the nine characters; 0x0A000003 gives "0A000003".
std::string Hex32(std::uint32_t value) {
  std::array<char, 9> text{};
  std::snprintf(text.data(), text.size(), "%08X", value);
  return text.data();
}

// `text` cut so that the zero-padded index fits behind it within `width`.
std::string Numbered(const std::string& text, Numbering numbering, std::size_t width) {
  // A single device keeps its text. Otherwise the index is zero-padded to the width of count - 1:
  // with count 12, index 3 becomes "03", and "ABC" with width 10 becomes "ABC03".
  if (numbering.count <= 1) return text;
  const std::size_t digits = std::to_string(numbering.count - 1).size();
  std::string index = std::to_string(numbering.index);
  index.insert(0, digits - index.size(), '0');
  return text.substr(0, width - digits) + index;
}

// The first two bytes are fixed and the last four are the RMP address, high byte first. 0x0A000003
// gives 02:00:0A:00:00:03.
MacAddress DefaultMac(std::uint32_t rmp_address) {
  // Locally administered, so it cannot be mistaken for a real maker's address.
  return {0x02,
          0x00,
          static_cast<std::uint8_t>(rmp_address >> 24),
          static_cast<std::uint8_t>(rmp_address >> 16),
          static_cast<std::uint8_t>(rmp_address >> 8),
          static_cast<std::uint8_t>(rmp_address)};
}

// Adds `amount` to the six bytes as one big-endian number, carrying leftward from the last byte
// and stopping once no carry is left. 00:..:00:FF plus 1 gives 00:..:01:00, and a carry out of the
// first byte is dropped.
MacAddress AddToMac(MacAddress mac, std::uint32_t amount) {
  std::uint64_t carry = amount;
  for (std::size_t i = mac.size(); i-- > 0 && carry != 0;) {
    carry += mac[i];
    mac[i] = static_cast<std::uint8_t>(carry);
    carry >>= 8;
  }
  return mac;
}

bool AddWithin(std::uint32_t base, std::uint32_t amount, std::uint32_t highest,
               std::uint32_t& out) {
  // Tests `amount` against highest - base instead of adding first, so the sum can never wrap. With
  // base 0xFFFFFFFD, amount 2 and highest 0xFFFFFFFE it returns false.
  if (base > highest || amount > highest - base) return false;
  out = base + amount;
  return true;
}

}  // namespace

bool ReadDescribedDevice(const json& value, DescribedDevice& described_device, ConfigError& error) {
  if (!value.is_object()) return Fail(error, "expected an object");
  // The command content has rules of its own; its keys go to them, all others to the device's.
  json identity = json::object();
  json held = json::object();
  // Each key is routed by whether a content rule bears its name, so the device rules and the
  // content rules each see only their own keys.
  for (const auto& [key, field] : value.items()) {
    const bool is_content = std::ranges::any_of(
        ContentRules(), [&key](const FieldRule<DeviceContent>& rule) { return rule.name == key; });
    (is_content ? held : identity)[key] = field;
  }
  DeviceContent content;
  if (!ReadFields<DescribedDevice>(identity, kDeviceRules, described_device, error) ||
      !ReadFields<DeviceContent>(held, ContentRules(), content, error))
    return false;
  // The content is held through a shared pointer to const, so every DeviceConfig copied from
  // `base` in Realise shares this one content object.
  described_device.base.content = std::make_shared<const DeviceContent>(std::move(content));
  // Checked after both reads, so a field error is reported before a missing address.
  if (!described_device.rmp_address) {
    error.path = "rmp_address";
    return Fail(error, "is required");
  }
  return true;
}

bool Realise(const DescribedDevice& described_device, Numbering numbering, DeviceConfig& device,
             ConfigError& error) {
  // Copies `base` first; the fields set below then replace the numbered or derived ones.
  device = described_device.base;
  if (!AddWithin(*described_device.rmp_address, numbering.index, kHighestDeviceAddress, device.rmp_address)) {
    error.path = "rmp_address";
    return Fail(error, "the numbered addresses reach 255.255.255.255");
  }
  // A given IP is numbered like the RMP address and may reach 255.255.255.255. Without one, the IP
  // equals the already numbered RMP address and nothing is added.
  if (!AddWithin(described_device.ip.value_or(device.rmp_address), described_device.ip ? numbering.index : 0, 0xFFFFFFFF,
                 device.ip)) {
    error.path = "ip";
    return Fail(error, "the numbered addresses pass 255.255.255.255");
  }
  device.serial = described_device.serial ? Numbered(*described_device.serial, numbering, kSerialWidth)
                              : "RMP" + Hex32(device.rmp_address);
  // Without a station the default is "Station " plus the serial just set, for example "Station
  // RMP0A000003".
  device.station =
      described_device.station ? Numbered(*described_device.station, numbering, kStationWidth) : "Station " + device.serial;
  // A given MAC is numbered like the addresses. Otherwise the MAC is derived from the numbered RMP
  // address, so each numbered device gets a different one.
  device.mac = described_device.mac ? AddToMac(*described_device.mac, numbering.index) : DefaultMac(device.rmp_address);
  return true;
}

}  // namespace peer
