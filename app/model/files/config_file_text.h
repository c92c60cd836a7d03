// The text of a configuration file: its rows, one line each, and after them the versions and the
// device's logs, which are there for people to read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rmp/quor_config.h"

// What a window puts into its file. The texts are bytes as they go into the file.
struct ConfigFileFacts {
  std::string_view radio_type_name{};
  std::span<const quor_config> unit_rows{};
  std::span<const quor_config> radio_rows{};
  std::string_view utility_name{};
  int firmware_major = 0;
  int firmware_minor = 0;
  std::string_view event_log{};
  std::string_view roaming_log{};
  std::string_view forwarding_table{};
};

// The letter that stands for a radio type in the file: the first character of its name, nothing
// for an empty name.
std::string_view RadioTypeLetter(std::string_view radio_type_name);

// What a row line holds before its "=": "[interface][section][key]".
std::string RowLineName(const quor_config& row);

// The first of `rows` whose value holds a carriage return or a newline, which its line in a file
// cannot hold: the file would not load. None when every value can be saved.
const quor_config* FirstRowWithLineEnd(std::span<const quor_config> rows);
// What the message log adds to the save's failure for such a row.
std::string LineEndRowText(const quor_config& row);

// Every line ends in a single newline. A row line is "[interface][section][key]=value"; the
// qualifier is not written, and neither are the encryption rows nor the password, which the
// facts do not hold.
std::string ConfigFileText(const ConfigFileFacts& facts);
