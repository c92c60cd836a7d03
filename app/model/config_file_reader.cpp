// The bounded, by-position reading of configuration files.
#include "config_file_reader.h"

#include "config_file_text.h"
#include "row_text.h"

namespace {

constexpr char kSkippedPartEnd = '=';

}  // namespace

std::string ConfigFileReader::Read(char end) {
  std::string text;
  if (ended_) return text;
  for (;;) {
    // sgetc peeks without consuming, so the end character is taken only once found, and a kept
    // byte only after the length test.
    const int next = file_.sgetc();
    if (next == std::char_traits<char>::eof()) {
      ended_ = true;
      return text;
    }
    if (std::char_traits<char>::to_char_type(next) == end) {
      file_.sbumpc();
      return text;
    }
    // Reaching kLongestRead with more bytes to come ends the file for good; the byte that did not
    // fit is never consumed.
    if (text.size() == kLongestRead) {
      ended_ = true;
      return text;
    }
    text.push_back(std::char_traits<char>::to_char_type(next));
    file_.sbumpc();
  }
}

bool ConfigFileReader::RadioTypeMatches(std::string_view radio_type_name) {
  Read('\n');
  Read('\n');
  Read(kSkippedPartEnd);
  const std::string type = Read('\n');
  return RadioTypeLetter(type) == RadioTypeLetter(radio_type_name);
}

void ConfigFileReader::ReadRows(std::span<quor_config> rows) {
  for (quor_config& row : rows) {
    Read(kSkippedPartEnd);
    const std::string value = Read('\n');
    // With no NUL in the value, find gives npos and substr keeps the whole value.
    StoreRowBytes(row, std::string_view(value).substr(0, value.find('\0')));
  }
}
