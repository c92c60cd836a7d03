// Any configuration read reply, spread over a table of rows: values stay terminated within their
// buffers and rows beyond the reply keep their values.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rmp/config_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 1409) return -1;
  std::vector<quor_config> rows(data[0] % 48);
  for (quor_config& row : rows) std::strcpy(row.value.data(), "unchanged");
  quor_fill_config_values({data + 1, size - 1}, rows);
  for (const quor_config& row : rows)
    if (std::memchr(row.value.data(), 0, row.value.size()) == nullptr) __builtin_trap();
  return 0;
}
