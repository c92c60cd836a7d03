// Any bytes as a configuration file, loaded into a Dravlin window's rows as Load Configuration
// loads them, or as the row values themselves (what a device may send). A load is judged against
// the file's layout read plainly here: whether the radio-type letter matches, whether every row
// line it uses names its row (a file where one does not changes no row), and the value each row
// then holds. Every value stays terminated within its buffer, at most 255 bytes, without a
// newline; rows that a save takes (no value holds a line end) load back unchanged from the file
// saved; and the write requests that would carry them to the device are built or refused within
// their buffer.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/files/config_file_reader.h"
#include "model/files/config_file_text.h"
#include "model/radio_types/radio_rows.h"
#include "model/rows/row_chunks.h"
#include "model/rows/row_text.h"
#include "model/rows/unit_table.h"
#include "rmp/config_codec.h"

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

// The file read plainly: every read takes the bytes up to its end character, which it consumes,
// or up to the file's end; a stretch longer than 1999 bytes gives its first 1999, and from then
// on, as once the file has ended, every read gives nothing.
class PlainFile {
 public:
  explicit PlainFile(std::string_view bytes) : bytes_(bytes) {}

  // The text, and whether the end character was there.
  std::pair<std::string, bool> UpTo(char end) {
    if (over_) return {"", false};
    const std::size_t found = bytes_.find(end, at_);
    const std::size_t stop = found == std::string_view::npos ? bytes_.size() : found;
    if (stop - at_ > 1999 || found == std::string_view::npos) {
      over_ = true;
      return {std::string(bytes_.substr(at_, std::min<std::size_t>(stop - at_, 1999))), false};
    }
    std::string text(bytes_.substr(at_, stop - at_));
    at_ = found + 1;
    return {text, true};
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool over_ = false;
};

struct ExpectedLoad {
  bool matched = false;
  bool refused = false;
  std::vector<std::string> unit, radio;  // the values of the lines, as the rows take them
};

// Each row's line: the stretch up to the next "=", whose last line must be
// "[interface][section][key]"; the rest of that line, less a carriage return before its newline,
// up to a NUL and at most 255 bytes, is the value. False when a line is missing or misnamed.
bool ReadLines(PlainFile& file, std::span<const quor_config> rows,
               std::vector<std::string>& values) {
  bool named = true;
  for (const quor_config& row : rows) {
    const auto [before, found_sign] = file.UpTo('=');
    const std::string name = before.substr(before.rfind('\n') + 1);
    auto [value, found_line_end] = file.UpTo('\n');
    if (found_line_end && value.ends_with('\r')) value.pop_back();
    const std::string wanted =
        std::string("[") + row.interface + "][" + row.section + "][" + row.key + "]";
    named = named && found_sign && name == wanted;
    values.push_back(value.substr(0, std::min<std::size_t>(value.find('\0'), 255)));
  }
  return named;
}

// Lines 1 and 2 skipped; line 3's text after its "=" starts with the radio type's letter.
ExpectedLoad ExpectLoad(std::string_view bytes, const WindowRows& rows) {
  PlainFile file(bytes);
  ExpectedLoad expected;
  file.UpTo('\n');
  file.UpTo('\n');
  file.UpTo('=');
  expected.matched = file.UpTo('\n').first.starts_with('D');
  const bool unit_named = ReadLines(file, rows.unit, expected.unit);
  const bool radio_named = !expected.matched || ReadLines(file, rows.radio, expected.radio);
  expected.refused = !unit_named || !radio_named;
  return expected;
}

// The bytes split at each NUL byte into values of the rows in turn, as a device may send them.
void StoreAsValues(std::string_view bytes, WindowRows& rows) {
  auto store = [&](quor_config& row) {
    const std::string_view value = bytes.substr(0, bytes.find('\0'));
    StoreRowBytes(row, value.substr(0, 255));
    bytes.remove_prefix(std::min(bytes.size(), value.size() + 1));
  };
  std::ranges::for_each(rows.unit, store);
  std::ranges::for_each(rows.radio, store);
}

bool Saveable(const WindowRows& rows) {
  return !FirstRowWithLineEnd(rows.unit) && !FirstRowWithLineEnd(rows.radio);
}

void CheckValue(const quor_config& row, bool from_file) {
  const char* end = static_cast<const char*>(std::memchr(row.value.data(), 0, row.value.size()));
  if (end == nullptr || end - row.value.data() > 255) __builtin_trap();
  if (from_file && RowValue(row).find('\n') != std::string_view::npos) __builtin_trap();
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
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  WindowRows loaded;
  for (quor_config& row : loaded.unit) StoreRowBytes(row, "unchanged");
  for (quor_config& row : loaded.radio) StoreRowBytes(row, "unchanged");
  // The first byte chooses: the rest as row values, or as a file.
  const bool from_file = data[0] % 2 == 1;
  if (!from_file) {
    StoreAsValues(bytes, loaded);
  } else {
    const ExpectedLoad expected = ExpectLoad(bytes, loaded);
    const Loaded load = Load(bytes, loaded);
    if (load.matched != expected.matched || load.refused != expected.refused) __builtin_trap();
    for (std::size_t i = 0; i < loaded.unit.size(); ++i)
      if (RowValue(loaded.unit[i]) != (expected.refused ? "unchanged" : expected.unit[i]))
        __builtin_trap();
    for (std::size_t i = 0; i < loaded.radio.size(); ++i)
      if (RowValue(loaded.radio[i]) !=
          (expected.refused || !expected.matched ? "unchanged" : expected.radio[i]))
        __builtin_trap();
  }
  for (const quor_config& row : loaded.unit) CheckValue(row, from_file);
  for (const quor_config& row : loaded.radio) CheckValue(row, from_file);
  BuildWriteRequests(loaded.unit);
  BuildWriteRequests(loaded.radio);
  if (!Saveable(loaded)) return 0;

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
    if (RowValue(again.unit[i]) != RowValue(loaded.unit[i])) __builtin_trap();
  for (std::size_t i = 0; i < loaded.radio.size(); ++i)
    if (RowValue(again.radio[i]) != RowValue(loaded.radio[i])) __builtin_trap();
  return 0;
}
