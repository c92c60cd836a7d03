// Any configuration read reply, spread over a table of rows, against the reply's layout written
// out plainly here: the values in row order, each ended by a NUL or by the reply's end; a row
// takes at most 255 bytes of its value and a terminator; rows beyond the reply keep their values,
// every byte of their buffers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rmp/config_codec.h"

namespace {

quor_config Unchanged() {
  quor_config row;
  std::fill(row.value.begin(), row.value.end(), '#');
  std::strcpy(row.value.data(), "unchanged");
  return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 1409) return -1;
  const std::uint8_t* reply = data + 1;
  const std::size_t n = size - 1;
  std::vector<quor_config> rows(data[0] % 48, Unchanged());
  quor_fill_config_values({reply, n}, rows);
  std::size_t at = 0;
  for (const quor_config& row : rows) {
    if (at >= n) {
      if (row.value != Unchanged().value) __builtin_trap();
      continue;
    }
    std::size_t end = at;
    while (end < n && reply[end] != 0) ++end;
    const std::size_t kept = std::min<std::size_t>(end - at, 255);
    if (std::memcmp(row.value.data(), reply + at, kept) != 0 || row.value[kept] != '\0')
      __builtin_trap();
    at = end + 1;
  }
  return 0;
}
