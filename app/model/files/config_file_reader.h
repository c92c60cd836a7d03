// Reading a configuration file back into rows. The rows are read by position, as files of this
// kind always have been, but a load takes them only once every row line it uses is there and names
// its row: a file of another program, a damaged one or one with a line removed or added would
// otherwise give empty or shifted values to rows such as the device's IP address. Files come from
// users, so every read is bounded whatever the file holds.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rmp/quor_config.h"

// One row line as the file holds it.
struct RowLine {
  // The text before its "=", after that text's last line break: "[interface][section][key]" in
  // a file this utility wrote.
  std::string name;
  // The rest of the line, without its line end (a carriage return right before the newline
  // belongs to the line end, as files edited elsewhere end their lines).
  std::string value;
  // Where its "=" stands, counting from 1; for a line the file does not hold, the line after the
  // file's last.
  int line = 0;
  bool present = false;
};

// The first row whose line is missing or names another row.
struct MisnamedRow {
  std::size_t row;
  int line;
  bool present;
};

class ConfigFileReader {
 public:
  // The most that one read keeps; a longer stretch ends the useful part of the file.
  static constexpr std::size_t kLongestRead = 1999;

  explicit ConfigFileReader(std::istream& file) : file_(*file.rdbuf()) {}

  // Skips the two header lines, then reads the radio-type line: whether the first character
  // after its "=" is the first character of `radio_type_name`.
  bool RadioTypeMatches(std::string_view radio_type_name);
  // The next `count` row lines: for each, everything up to and including the next "=" is
  // skipped (across line ends if need be), and the rest of that line is its value.
  std::vector<RowLine> ReadRowLines(std::size_t count);

  // One read: the bytes up to `end` (which is consumed, not kept) or to the end of the file. A
  // stretch longer than kLongestRead keeps its first kLongestRead bytes, and every later read
  // gives an empty text; so does every read once the file has ended.
  std::string Read(char end);

 private:
  // A read, and whether it stopped at its end character.
  std::string Read(char end, bool& reached_end);

  std::streambuf& file_;
  bool ended_ = false;
  int line_ = 1;
};

// The first of `rows` whose line in `lines` is missing or names another row; none when each names
// its own.
std::optional<MisnamedRow> FirstMisnamedRow(std::span<const quor_config> rows,
                                           std::span<const RowLine> lines);
// What the message log says of a file refused for `misnamed`, whose row is `row`.
std::string MisnamedRowText(const MisnamedRow& misnamed, const quor_config& row);
// Each row's value becomes its line's, at most 255 bytes, up to a NUL byte if it holds one.
void StoreRowLines(std::span<quor_config> rows, std::span<const RowLine> lines);
