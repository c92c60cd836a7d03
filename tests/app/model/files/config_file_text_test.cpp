// The text of a configuration file, line by line as people and the loader read it.
#include "model/files/config_file_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/rows/row_text.h"

namespace {

quor_config Row(const char* interface, const char* section, const char* key, const char* value) {
  quor_config row{.interface = interface, .section = section, .qualifier = "ignored", .key = key};
  StoreRowBytes(row, value);
  return row;
}

const char kTail[] =
    "\n"
    "------ End of configuration parameters ------\n"
    "\n"
    "------ Version Information -----\n"
    "\n";

TEST(ConfigFileText, RowLinesThenTheVersionsAndTheThreeDeviceTexts) {
  const std::array unit = {Row("uart0", "hardware", "baud", "9600"),
                           Row("lan0", "ip", "ip address", "10.0.0.5")};
  const std::array radio = {Row("lan0", "hardware", "network name", "Office")};
  const ConfigFileFacts facts = {
      .radio_type_name = "Dravlin",
      .unit_rows = unit,
      .radio_rows = radio,
      .utility_name = "Configuration Utility",
      .firmware_major = 1,
      .firmware_minor = 5,
      .event_log = "boot\nlink up",
      .roaming_log = "",
      .forwarding_table = "00:1a:2b:3c:4d:05 lan\n",
  };
  EXPECT_EQ(ConfigFileText(facts),
            std::string("******* This file was automatically generated. DO NOT EDIT ********\n"
                        "\n"
                        "Radio type=D\n"
                        "[uart0][hardware][baud]=9600\n"
                        "[lan0][ip][ip address]=10.0.0.5\n"
                        "[lan0][hardware][network name]=Office\n") +
                kTail +
                "Utility = Configuration Utility2.31 _1.86\n"
                "Firmware Version = 1.5\n"
                "\n"
                "------ Event log -----\n"
                "\n"
                "boot\nlink up\n"
                "------ Roaming log -----\n"
                "\n"
                "\n"
                "------ Forwarding table -----\n"
                "\n"
                "00:1a:2b:3c:4d:05 lan\n\n");
}

TEST(ConfigFileText, TheRadioTypeLetterIsTheFirstCharacterOfTheName) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"Dravlin", "Radio type=D\n"}, {"Zephrin", "Radio type=Z\n"}, {"Pellaro", "Radio type=P\n"},
      {"Hathrin", "Radio type=H\n"}, {"Unknown", "Radio type=U\n"}, {"", "Radio type=\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = ConfigFileText({.radio_type_name = c.name});
    EXPECT_EQ(text.substr(text.find("Radio type=")).substr(0, std::string(c.line).size()), c.line);
  }
}

// Without radio rows the empty line before the end marker follows the last unit row; values go
// into the file byte for byte, and an empty one leaves the line ending in "]=".
TEST(ConfigFileText, ValuesAreWrittenAsTheirBytesAndNoRadioRowsLeaveNoLines) {
  const std::array unit = {Row("uart0", "software", "delimiters", "a=b\r\xe9\x01"),
                           Row("lan0", "ip", "gateway", "")};
  const std::string text = ConfigFileText({.radio_type_name = "Unknown",
                                           .unit_rows = unit,
                                           .utility_name = "",
                                           .firmware_major = 2,
                                           .firmware_minor = 31});
  EXPECT_EQ(text.substr(0, text.find("Utility = ")),
            std::string("******* This file was automatically generated. DO NOT EDIT ********\n"
                        "\n"
                        "Radio type=U\n"
                        "[uart0][software][delimiters]=a=b\r\xe9\x01\n"
                        "[lan0][ip][gateway]=\n") +
                kTail);
  EXPECT_NE(text.find("\nUtility = 2.31 _1.86\nFirmware Version = 2.31\n"), std::string::npos);
}

}  // namespace
