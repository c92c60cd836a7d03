// Writing the lines of a configuration file.
#include "model/files/config_file_text.h"

#include <string>

#include "model/files/utility_version.h"
#include "model/rows/row_text.h"

namespace {

void AddLine(std::string& text, std::string_view line) {
  text += line;
  text += '\n';
}

void AddRowLines(std::string& text, std::span<const quor_config> rows) {
  for (const quor_config& row : rows) {
    text += RowLineName(row);
    text += '=';
    AddLine(text, RowValue(row));
  }
}

// A heading, an empty line, then the text as the device gave it and one newline.
void AddLogSection(std::string& text, std::string_view heading, std::string_view log) {
  AddLine(text, heading);
  AddLine(text, "");
  AddLine(text, log);
}

}  // namespace

std::string RowLineName(const quor_config& row) {
  return std::string("[").append(row.interface).append("][").append(row.section).append("][")
      .append(row.key).append("]");
}

const quor_config* FirstRowWithLineEnd(std::span<const quor_config> rows) {
  for (const quor_config& row : rows)
    if (RowValue(row).find_first_of("\r\n") != std::string_view::npos) return &row;
  return nullptr;
}

std::string LineEndRowText(const quor_config& row) {
  return "\n\t " + RowLineName(row) + " holds a line end\n";
}

std::string_view RadioTypeLetter(std::string_view radio_type_name) {
  return radio_type_name.substr(0, 1);
}

std::string ConfigFileText(const ConfigFileFacts& facts) {
  std::string text;
  AddLine(text, "******* This file was automatically generated. DO NOT EDIT ********");
  AddLine(text, "");
  AddLine(text, std::string("Radio type=").append(RadioTypeLetter(facts.radio_type_name)));
  AddRowLines(text, facts.unit_rows);
  AddRowLines(text, facts.radio_rows);
  AddLine(text, "");
  AddLine(text, "------ End of configuration parameters ------");
  AddLine(text, "");
  AddLine(text, "------ Version Information -----");
  AddLine(text, "");
  // No blank between the name and the version.
  AddLine(text, std::string("Utility = ")
                    .append(facts.utility_name)
                    .append(std::to_string(kUtilityMajorVersion))
                    .append(".")
                    .append(kUtilityMinorVersion)
                    .append("_1.86"));
  // Plain decimal numbers: minor 5 is "1.5" here, where the logo page shows "1.05".
  AddLine(text, "Firmware Version = " + std::to_string(facts.firmware_major) + "." +
                    std::to_string(facts.firmware_minor));
  AddLine(text, "");
  AddLogSection(text, "------ Event log -----", facts.event_log);
  AddLogSection(text, "------ Roaming log -----", facts.roaming_log);
  AddLogSection(text, "------ Forwarding table -----", facts.forwarding_table);
  return text;
}
