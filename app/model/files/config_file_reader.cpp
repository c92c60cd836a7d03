// The bounded, by-position reading of configuration files and the check of their row names.
#include "model/files/config_file_reader.h"

#include "model/files/config_file_text.h"
#include "model/rows/row_text.h"

namespace {

// Row names end at this character, and so does the skipped part of the radio-type line.
constexpr char kSkippedPartEnd = '=';

// Read up to "=" crosses line ends, so blank or stray lines before a name land in its text; only
// the last line is kept. For "\n[a][b][c]" that is "[a][b][c]", and a text without a line break
// comes back whole.
std::string_view AfterLastLineBreak(std::string_view text) {
  const std::size_t line_break = text.rfind('\n');
  return line_break == std::string_view::npos ? text : text.substr(line_break + 1);
}

}  // namespace

std::string ConfigFileReader::Read(char end) {
  bool reached_end = false;
  return Read(end, reached_end);
}

// The next byte is only peeked at, so a read that stops at the length limit leaves it in the file;
// line_ counts every newline consumed, the end character included.
std::string ConfigFileReader::Read(char end, bool& reached_end) {
  reached_end = false;
  std::string text;
  if (ended_) return text;
  for (;;) {
    const int next = file_.sgetc();
    if (next == std::char_traits<char>::eof()) {
      ended_ = true;
      return text;
    }
    const char byte = std::char_traits<char>::to_char_type(next);
    if (byte == end) {
      file_.sbumpc();
      if (byte == '\n') ++line_;
      reached_end = true;
      return text;
    }
    // This check comes after the end test, so a stretch of exactly kLongestRead bytes still
    // reaches its end; only a further byte ends the file.
    if (text.size() == kLongestRead) {
      ended_ = true;
      return text;
    }
    text.push_back(byte);
    file_.sbumpc();
    if (byte == '\n') ++line_;
  }
}

bool ConfigFileReader::RadioTypeMatches(std::string_view radio_type_name) {
  // The two header lines, then everything up to the radio type's "=".
  Read('\n');
  Read('\n');
  Read(kSkippedPartEnd);
  const std::string type = Read('\n');
  return RadioTypeLetter(type) == RadioTypeLetter(radio_type_name);
}

std::vector<RowLine> ConfigFileReader::ReadRowLines(std::size_t count) {
  std::vector<RowLine> lines(count);
  for (RowLine& row_line : lines) {
    bool found_sign = false;
    // When the file ends before an "=", found_sign stays false and the row counts as missing.
    row_line.name = AfterLastLineBreak(Read(kSkippedPartEnd, found_sign));
    // After the name's read, line_ is the line that holds its "=".
    row_line.line = line_;
    row_line.present = found_sign;
    bool found_line_end = false;
    row_line.value = Read('\n', found_line_end);
    if (found_line_end && !row_line.value.empty() && row_line.value.back() == '\r')
      row_line.value.pop_back();
  }
  return lines;
}

std::optional<MisnamedRow> FirstMisnamedRow(std::span<const quor_config> rows,
                                           std::span<const RowLine> lines) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A row beyond the lines read counts as missing, and its line is reported as 0; lines beyond
    // the rows are ignored.
    const bool present = i < lines.size() && lines[i].present;
    if (!present || lines[i].name != RowLineName(rows[i]))
      return MisnamedRow{i, i < lines.size() ? lines[i].line : 0, present};
  }
  return std::nullopt;
}

void StoreRowLines(std::span<quor_config> rows, std::span<const RowLine> lines) {
  for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
    const std::string_view value = lines[i].value;
    // A value without a NUL byte is taken whole, since find gives npos.
    StoreRowBytes(rows[i], value.substr(0, value.find('\0')));
  }
}

std::string MisnamedRowText(const MisnamedRow& misnamed, const quor_config& row) {
  std::string text = "Configuration reading  :\n\t Line " + std::to_string(misnamed.line) +
                     " should hold " + RowLineName(row) + "\n";
  if (!misnamed.present) text += "\t The file ends before it.\n";
  return text + "\t Nothing was loaded into the unit.\n";
}
