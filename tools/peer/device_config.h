// One played device as configured: what its poll reply tells about it, what it holds for its
// commands, and its faults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "peer/device_content.h"
#include "peer/faults.h"

namespace peer {

inline constexpr std::size_t kPollWordCount = 18;
inline constexpr std::size_t kSerialWidth = 12;
inline constexpr std::size_t kStationWidth = 32;

using MacAddress = std::array<std::uint8_t, 6>;
using PollWords = std::array<std::uint16_t, kPollWordCount>;

// The poll reply's data length: without or with the product component.
enum class ReplyForm : std::uint16_t { short_form = 90, long_form = 108 };

// The 16-byte product component of the long form; the unnamed last three words stay 0.
struct ProductComponent {
  std::uint16_t type = 0x0101;  // PR_COMP
  std::uint16_t second = 0;
  std::uint16_t product = 0x8000;  // PR_COMP_STATION_ADAP
  std::uint16_t vendor = 0x9000;   // PR_VEND_TORWEND
  std::uint16_t options = 0xA000;  // PR_OPTN_NONE
};

// The words of a device whose file gives none.
inline constexpr PollWords kDefaultPollWords = {
    0x1002, 0x2000, 0x3002, 0,      // QD hardware: HW_COMP_RQN_REVC, HW_LAYO_TORWEND, HW_STUF_02
    0x8801, 0x9800, 2,      31,     // QD image: SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, firmware 2.31
    20,     1,      1,      2,  0,  // converter-utility supplier
    20,     1,      1,      2,  0,  // hardware-image supplier
};

struct DeviceConfig {
  std::uint32_t rmp_address = 0;  // the source address of everything the device sends
  std::string serial;             // at most kSerialWidth bytes
  MacAddress mac{};
  std::uint32_t ip = 0;  // first byte most significant
  std::string station;   // at most kStationWidth bytes
  PollWords words = kDefaultPollWords;
  ReplyForm reply_form = ReplyForm::long_form;
  ProductComponent product;
  Faults faults;
  std::shared_ptr<const DeviceContent> content = std::make_shared<const DeviceContent>();
};

}  // namespace peer
