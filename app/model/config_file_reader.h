// Reading a configuration file back into rows. The file is read by position, as files of this
// kind always have been: the texts before each "=" are never compared with the rows' names, so
// a removed or added row line shifts every later value by one row. Files come from users, so
// every read is bounded whatever the file holds.
#pragma once

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "quor_config.h"

class ConfigFileReader {
 public:
  // The most that one read keeps; a longer stretch ends the useful part of the file.
  static constexpr std::size_t kLongestRead = 1999;

  explicit ConfigFileReader(std::istream& file) : file_(*file.rdbuf()) {}

  // Skips the two header lines, then reads the radio-type line: whether the first character
  // after its "=" is the first character of `radio_type_name`.
  bool RadioTypeMatches(std::string_view radio_type_name);
  // For each row in order: skips everything up to and including the next "=", across line ends
  // if need be, then the rest of that line, without its newline, becomes the row's value (at
  // most 255 bytes, up to a NUL byte if it holds one). A carriage return stays in the value.
  void ReadRows(std::span<quor_config> rows);

  // One read: the bytes up to `end` (which is consumed, not kept) or to the end of the file. A
  // stretch longer than kLongestRead keeps its first kLongestRead bytes, and every later read
  // gives an empty text; so does every read once the file has ended.
  std::string Read(char end);

 private:
  std::streambuf& file_;
  bool ended_ = false;
};
