// Any bytes as a configuration file, loaded into a Dravlin window's rows as Load Configuration
// loads them: a file whose lines do not name their rows changes no row; every value stays
// terminated within its buffer, at most 255 bytes, without a newline; the radio rows keep their
// values when the letter differs; the loaded rows, saved again, load back unchanged (but for a
// value that its cut at 255 bytes left ending in a carriage return, which a line end takes);
// and the write requests that would carry them to the device are built or refused within their
// buffer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <string>
#include <vector>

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

struct Loaded {
  bool matched = false;
  bool refused = false;
};

Loaded Load(const std::string& bytes, WindowRows& rows) {
  std::istringstream file(bytes);
  ConfigFileReader reader(file);
  Loaded loaded;
  loaded.matched = reader.RadioTypeMatches("Dravlin");
  const std::vector<RowLine> unit = reader.ReadRowLines(rows.unit.size());
  const std::vector<RowLine> radio = reader.ReadRowLines(loaded.matched ? rows.radio.size() : 0);
  loaded.refused = FirstMisnamedRow(rows.unit, unit).has_value() ||
                   (loaded.matched && FirstMisnamedRow(rows.radio, radio).has_value());
  if (loaded.refused) return loaded;
  StoreRowLines(rows.unit, unit);
  if (loaded.matched) StoreRowLines(rows.radio, radio);
  return loaded;
}

bool EndsInCarriageReturn(const quor_config& row) { return RowValue(row).ends_with('\r'); }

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
  for (quor_config& row : loaded.unit) StoreRowBytes(row, "unchanged");
  for (quor_config& row : loaded.radio) StoreRowBytes(row, "unchanged");
  const Loaded load = Load(std::string(reinterpret_cast<const char*>(data), size), loaded);
  for (const quor_config& row : loaded.unit) {
    CheckValue(row);
    if (load.refused && RowValue(row) != "unchanged") __builtin_trap();
  }
  for (const quor_config& row : loaded.radio) {
    CheckValue(row);
    if ((load.refused || !load.matched) && RowValue(row) != "unchanged") __builtin_trap();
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
  const Loaded reload = Load(saved, again);
  if (!reload.matched || reload.refused) __builtin_trap();
  for (std::size_t i = 0; i < loaded.unit.size(); ++i)
    if (RowValue(again.unit[i]) != RowValue(loaded.unit[i]) &&
        !EndsInCarriageReturn(loaded.unit[i]))
      __builtin_trap();
  for (std::size_t i = 0; i < loaded.radio.size(); ++i)
    if (RowValue(again.radio[i]) != RowValue(loaded.radio[i]) &&
        !EndsInCarriageReturn(loaded.radio[i]))
      __builtin_trap();

  BuildWriteRequests(loaded.unit);
  BuildWriteRequests(loaded.radio);
  return 0;
}
