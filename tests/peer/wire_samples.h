// Packets of one exchange with the two sample devices, written out byte by byte from the packet
// tables (checksums summed by hand), shared by the unit tests and the peer's network test.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace samples {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Bytes Zeros(std::size_t count) { return Bytes(count, 0); }

// `text` in a NUL-padded field of `width` bytes.
inline Bytes Text(std::string_view text, std::size_t width) {
  Bytes field(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), field.begin());
  return field;
}

// The host's RMP address: 198.18.0.1 with its top bit cleared.
inline constexpr std::uint32_t kHost = 0x46120001;
inline constexpr std::uint32_t kDeviceA = 0x0A000002;  // 10.0.0.2, long poll reply
inline constexpr std::uint32_t kDeviceB = 0x0A000003;  // 10.0.0.3, short poll reply

inline nlohmann::json DeviceA() {
  return {{"rmp_address", "10.0.0.2"},
          {"serial", "SN-0001"},
          {"mac", "00:11:22:33:44:55"},
          {"ip", "10.0.0.2"},
          {"station", "Lobby"},
          {"words",
           {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0x0F10, 0x1112, 0x1314, 0x1516,
            0x1718, 0x191A, 0x1B1C, 0x1D1E, 0x1F20, 0x2122, 0x2324}}};
}

inline nlohmann::json DeviceB() {
  nlohmann::json device = DeviceA();
  device["rmp_address"] = kDeviceB;
  device["serial"] = "SN-0002";
  device["mac"] = "00:11:22:33:44:66";
  device["ip"] = "10.0.0.10";
  device["station"] = "Station-name-of-32-characters-XY";
  device["reply_form"] = 90;
  return device;
}

inline nlohmann::json SampleDevices() { return {{"devices", {DeviceA(), DeviceB()}}}; }

// Poll, serial 7: 160 bytes, header checksum 0x762F.
inline Bytes Poll() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0xFF, 0xFF, 0xFF, 0xFF},  // destination: everyone
                 {0x46, 0x12, 0x00, 0x01},  // source: the host
                 {0x00, 0x00, 0x00, 0x07},  // serial
                 {0x00, 0x00, 0x00, 0x00},  // reserved
                 {0x30, 22},                // type, extension length
                 {0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
                 Zeros(16),
                 {0x00, 0x00},              // data length (44)
                 {0x76, 0x2F},              // header checksum (46)
                 {0x00, 0x00, 0x00, 0x00},  // data checksum (48)
                 Zeros(108)});
}

// Open request for command 16 to device A, serial 8: 32 bytes, header checksum 0x6227.
inline Bytes OpenRequest() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x0A, 0x00, 0x00, 0x02},
                 {0x46, 0x12, 0x00, 0x01},
                 {0x00, 0x00, 0x00, 0x08},
                 {0x00, 0x00, 0x00, 0x00},
                 {0x02, 4},
                 {16, 1, 0x00, 0x05},  // command code, 1, 16-bit 5
                 {0x00, 0x00},         // padding
                 {0x00, 0x00},         // data length (28)
                 {0x62, 0x27}});       // header checksum (30)
}

// Data packet of command 16 with the 5 bytes "hello" to device A, serial 9: always 1468 bytes.
inline Bytes DataPacket() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x0A, 0x00, 0x00, 0x02},
                 {0x46, 0x12, 0x00, 0x01},
                 {0x00, 0x00, 0x00, 0x09},
                 {0x00, 0x00, 0x00, 0x00},
                 {16, 0},
                 {0x00, 0x00},              // padding
                 {0x00, 0x05},              // data length (24)
                 {0x60, 0x23},              // header checksum (26)
                 {0xD7, 0x65, 0x6C, 0x6C},  // data checksum: 0x68656C6C + 0x6F000000 (28)
                 {'h', 'e', 'l', 'l', 'o'},
                 Zeros(1468 - 37)});
}

// Device A's acknowledgement of OpenRequest(): 28 bytes, header checksum 0x541F.
inline Bytes OpenAck() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x46, 0x12, 0x00, 0x01},  // destination: the requester
                 {0x0A, 0x00, 0x00, 0x02},  // source: device A
                 {0x00, 0x00, 0x00, 0x08},  // the request's serial
                 {0x00, 0x00, 0x00, 0x00},
                 {0x03, 2},
                 {1, 0},          // accepted
                 {0x00, 0x00},    // data length (24)
                 {0x54, 0x1F}});  // header checksum (26)
}

// Device A's echo of DataPacket(): 37 bytes.
inline Bytes DataReply() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x46, 0x12, 0x00, 0x01},
                 {0x0A, 0x00, 0x00, 0x02},
                 {0x00, 0x00, 0x00, 0x09},
                 {0x00, 0x00, 0x00, 0x00},
                 {0x04, 2},
                 {0, 0},
                 {0x00, 0x05},              // data length (24)
                 {0x54, 0x25},              // header checksum (26)
                 {0xD7, 0x65, 0x6C, 0x6C},  // data checksum (28)
                 {'h', 'e', 'l', 'l', 'o'}});
}

// The poll-reply words of both samples: bytes 0x01 to 0x24 in order.
inline Bytes SampleWords() {
  Bytes words;
  for (std::uint8_t b = 1; b <= 36; ++b) words.push_back(b);
  return words;
}

// Device A's answer to Poll(): 52 + 108 bytes.
inline Bytes PollReplyA() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x46, 0x12, 0x00, 0x01},
                 {0x0A, 0x00, 0x00, 0x02},
                 {0x00, 0x00, 0x00, 0x07},
                 {0x00, 0x00, 0x00, 0x00},
                 {0x31, 22},
                 Zeros(22),
                 {0x00, 108},               // data length (44)
                 {0x81, 0x9E},              // header checksum (46)
                 {0xE4, 0xED, 0x8B, 0x86},  // data checksum (48)
                 SampleWords(),
                 Text("SN-0001", 12),
                 {0x00, 0x11, 0x22, 0x33, 0x44, 0x55},
                 {10, 0, 0, 2},
                 Text("Lobby", 32),
                 {0x00, 0x00},
                 {0x01, 0x01},  // PR_COMP
                 {0x00, 0x00},
                 {0x80, 0x00},  // PR_COMP_STATION_ADAP
                 {0x90, 0x00},  // PR_VEND_TORWEND
                 {0xA0, 0x00},  // PR_OPTN_NONE
                 Zeros(6)});
}

// Device B's answer to Poll(): 52 + 90 bytes.
inline Bytes PollReplyB() {
  return Concat({{'K', 'V', 'Q', 'Z'},
                 {0x46, 0x12, 0x00, 0x01},
                 {0x0A, 0x00, 0x00, 0x03},
                 {0x00, 0x00, 0x00, 0x07},
                 {0x00, 0x00, 0x00, 0x00},
                 {0x31, 22},
                 Zeros(22),
                 {0x00, 90},                // data length (44)
                 {0x81, 0x8D},              // header checksum (46)
                 {0x62, 0x67, 0x01, 0xFE},  // data checksum (48)
                 SampleWords(),
                 Text("SN-0002", 12),
                 {0x00, 0x11, 0x22, 0x33, 0x44, 0x66},
                 {10, 0, 0, 10},
                 Text("Station-name-of-32-characters-XY", 32)});
}

}  // namespace samples
