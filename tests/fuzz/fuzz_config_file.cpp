// Any bytes as a configuration file, loaded into a Dravlin window's rows as Load Configuration
// loads them: every value stays terminated within its buffer, at most 255 bytes, without a line
// end; the radio rows keep their values when the letter differs; the loaded rows, saved again,
// load back unchanged; and the write requests that would carry them to the device are built or
// refused within their buffer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <string>

#include "config_codec.h"
#include "config_file_reader.h"
#include "config_file_text.h"
#include "radio_rows.h"
#include "row_chunks.h"
#include "row_text.h"
#include "unit_table.h"

namespace {

constexpr int kRowsPerRequest = 20;

struct WindowRows {
  WindowRows() { std::copy(std::begin(empty_config), std::end(empty_config), unit.begin()); }
  std::array<quor_config, kUnitConfigSize> unit;
  RadioRowTable<8> radio = {RadioRow("network name"),      RadioRow("station name"),
                            RadioRow("mac address"),       RadioRow("ap density"),
                            RadioRow("transmit rate"),     RadioRow("medium reservation"),
                            RadioRow("network operation"), RadioRow("channel")};
};

bool Load(const std::string& bytes, WindowRows& rows) {
  std::istringstream file(bytes);
  ConfigFileReader reader(file);
  const bool matched = reader.RadioTypeMatches("Dravlin");
  reader.ReadRows(rows.unit);
  if (matched) reader.ReadRows(rows.radio);
  return matched;
}

void CheckValue(const quor_config& row) {
  const char* end = static_cast<const char*>(std::memchr(row.value.data(), 0, row.value.size()));
  if (end == nullptr || end - row.value.data() > 255) __builtin_trap();
  if (RowValue(row).find('\n') != std::string_view::npos) __builtin_trap();
}

// As the window's update writes them, 20 rows a request; the sanitizers watch the buffer.
void BuildWriteRequests(std::span<const quor_config> rows) {
  for (const RowChunk& part : RowChunks(static_cast<int>(rows.size()), kRowsPerRequest)) {
    quor_request request;
    quor_build_write_request(request, "", rows.subspan(part.first, part.count));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WindowRows loaded;
  for (quor_config& row : loaded.radio) StoreRowBytes(row, "unchanged");
  const bool matched = Load(std::string(reinterpret_cast<const char*>(data), size), loaded);
  for (const quor_config& row : loaded.unit) CheckValue(row);
  for (const quor_config& row : loaded.radio) {
    CheckValue(row);
    if (!matched && RowValue(row) != "unchanged") __builtin_trap();
  }

  const std::string saved = ConfigFileText({.radio_type_name = "Dravlin",
                                            .unit_rows = loaded.unit,
                                            .radio_rows = loaded.radio,
                                            .utility_name = "Configuration Utility",
                                            .firmware_major = 2,
                                            .firmware_minor = 31,
                                            .event_log = "boot",
                                            .roaming_log = "",
                                            .forwarding_table = ""});
  WindowRows again;
  if (!Load(saved, again)) __builtin_trap();
  for (std::size_t i = 0; i < loaded.unit.size(); ++i)
    if (RowValue(again.unit[i]) != RowValue(loaded.unit[i])) __builtin_trap();
  for (std::size_t i = 0; i < loaded.radio.size(); ++i)
    if (RowValue(again.radio[i]) != RowValue(loaded.radio[i])) __builtin_trap();

  BuildWriteRequests(loaded.unit);
  BuildWriteRequests(loaded.radio);
  return 0;
}
