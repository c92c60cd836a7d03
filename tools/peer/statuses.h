// The status bytes a device answers with. Any nonzero byte is a refusal to the requester; the
// values tell a test which check refused.
#pragma once

#include <cstdint>

namespace peer::status {

inline constexpr std::uint8_t ok = 0;
inline constexpr std::uint8_t absent = 1;        // no such component
inline constexpr std::uint8_t out_of_order = 2;  // no announcement or erase before it
inline constexpr std::uint8_t wrong_password = 3;
inline constexpr std::uint8_t wrong_total = 4;   // a finishing total that does not match
inline constexpr std::uint8_t bad_checksum = 6;  // a flash record that does not sum right
inline constexpr std::uint8_t malformed = 7;     // request data not in the command's layout

}  // namespace peer::status
