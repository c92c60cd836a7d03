// What a device tells about itself: radio type, encryption level and signal bytes as the devices
// file gives them, its components by selector, and the information record sent back.
#include <algorithm>

#include "peer/byte_io.h"
#include "peer/command_handlers.h"
#include "peer/statuses.h"

namespace peer {
namespace {

constexpr std::uint16_t kHardwareType = 0x100;    // HW_COMP
constexpr std::uint16_t kSoftwareType = 0x102;    // SW_COMP
constexpr std::uint16_t kBootComponent = 0x1800;  // SW_COMP_302_BOOT
constexpr std::uint16_t kBootOption = 0x2800;     // SW_COPT_BOOT_NONE

// The components a device has unless its file says otherwise: the hardware from its poll words
// with its RMP address as serial number, its product component, a boot image 1.0 and the main
// image of its poll words.
ComponentWords DefaultComponent(const DeviceConfig& device, std::uint8_t selector) {
  const PollWords& w = device.words;
  const ProductComponent& p = device.product;
  switch (selector) {
    case 72:
      return {kHardwareType,
              0,
              w[0],
              w[1],
              w[2],
              0,
              static_cast<std::uint16_t>(device.rmp_address >> 16),
              static_cast<std::uint16_t>(device.rmp_address)};
    case 84:
      return {p.type, p.second, p.product, p.vendor, p.options, 0, 0, 0};
    case 96:
      return {kSoftwareType, 0, kBootComponent, kBootOption, 1, 0, 0, 0};
    default:
      return {kSoftwareType, 0, w[4], w[5], w[6], w[7], 0, 0};
  }
}

std::optional<ComponentWords> ComponentOf(const DeviceConfig& device, std::uint8_t selector) {
  if (std::ranges::find(kComponentSelectors, selector) == kComponentSelectors.end())
    return std::nullopt;
  const auto& given = device.content->components;
  const auto found = given.find(selector);
  return found != given.end() ? found->second : DefaultComponent(device, selector);
}

}  // namespace

CommandReply GetRadioType(DeviceState& device, std::span<const std::uint8_t>) {
  const std::string& type = device.config.content->radio_type;
  CommandReply reply;
  reply.data.assign(type.begin(), type.end());
  reply.data.push_back(0);
  return reply;
}

CommandReply GetEncryptionLevel(DeviceState& device, std::span<const std::uint8_t>) {
  return DataReply(device.config.content->encryption_level);
}

CommandReply GetSignalStrength(DeviceState& device, std::span<const std::uint8_t>) {
  return DataReply(device.config.content->rssi);
}

CommandReply GetComponent(DeviceState& device, std::span<const std::uint8_t> body) {
  if (body.size() != 1) return StatusReply(status::malformed);
  const std::optional<ComponentWords> component = ComponentOf(device.config, body[0]);
  if (!component) return StatusReply(status::absent);
  CommandReply reply;
  reply.data.resize(2 * component->size());
  ByteWriter writer(reply.data);
  for (std::uint16_t word : *component) writer.Be16(word);
  return reply;
}

CommandReply EchoInfoRecord(DeviceState&, std::span<const std::uint8_t> body) {
  return DataReply(body);
}

}  // namespace peer
