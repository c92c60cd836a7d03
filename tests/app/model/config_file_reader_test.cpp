// Loading a configuration file by position: the radio-type letter, one value per row in order,
// bounded reads whatever the file holds, and empty values for the rows the file has no line for.
#include "config_file_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "radio_rows.h"
#include "row_text.h"

namespace {

constexpr char kHeader[] =
    "******* This file was automatically generated. DO NOT EDIT ********\n"
    "\n";

struct Loaded {
  bool matched = false;
  std::vector<std::string> unit;
  std::vector<std::string> radio;
};

// Three unit rows and two radio rows, loaded for a Dravlin window; rows that are not read keep
// "kept".
Loaded Load(const std::string& file) {
  std::array unit = {RadioRow("a"), RadioRow("b"), RadioRow("c")};
  std::array radio = {RadioRow("d"), RadioRow("e")};
  for (quor_config& row : unit) StoreRowBytes(row, "kept");
  for (quor_config& row : radio) StoreRowBytes(row, "kept");
  std::istringstream in(file);
  ConfigFileReader reader(in);
  Loaded loaded;
  loaded.matched = reader.RadioTypeMatches("Dravlin");
  reader.ReadRows(unit);
  if (loaded.matched) reader.ReadRows(radio);
  for (const quor_config& row : unit) loaded.unit.emplace_back(RowValue(row));
  for (const quor_config& row : radio) loaded.radio.emplace_back(RowValue(row));
  return loaded;
}

struct LoadCase {
  const char* name;
  std::string file;
  Loaded loaded;
};

void ExpectLoads(const std::vector<LoadCase>& cases) {
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Loaded loaded = Load(c.file);
    EXPECT_EQ(loaded.matched, c.loaded.matched);
    EXPECT_EQ(loaded.unit, c.loaded.unit);
    EXPECT_EQ(loaded.radio, c.loaded.radio);
  }
}

const std::string kRows =
    "[uart0][hardware][baud]=9600\n"
    "[uart0][hardware][data bits]=8\n"
    "[uart0][hardware][parity]=none\n"
    "[lan0][hardware][network name]=Office\n"
    "[lan0][hardware][station name]=Front desk\n";

TEST(ConfigFileReader, RowsAreLoadedByPosition) {
  const std::string long_value(300, 'v');
  const std::string end = "\n------ End of configuration parameters ------\n";
  ExpectLoads({
      {"as saved",
       kHeader + std::string("Radio type=D\n") + kRows + end,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"another radio type",
       kHeader + std::string("Radio type=Z\n") + kRows + end,
       {false, {"9600", "8", "none"}, {"kept", "kept"}}},
      {"the letter in lower case",
       kHeader + std::string("Radio type=d\n") + kRows,
       {false, {"9600", "8", "none"}, {"kept", "kept"}}},
      {"no letter",
       kHeader + std::string("Radio type=\n") + kRows,
       {false, {"9600", "8", "none"}, {"kept", "kept"}}},
      {"only the letter counts",
       kHeader + std::string("Radio type=Dx\n") + kRows,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"the header lines are not looked at",
       "anything\nat all\nRadio type=D\n" + kRows,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"a removed line shifts every later value",
       kHeader + std::string("Radio type=D\n") +
           "[uart0][hardware][baud]=9600\n"
           "[uart0][hardware][parity]=none\n"
           "[lan0][hardware][network name]=Office\n"
           "[lan0][hardware][station name]=Front desk\n",
       {true, {"9600", "none", "Office"}, {"Front desk", ""}}},
      {"too few lines leave empty values",
       kHeader + std::string("Radio type=D\n[uart0][hardware][baud]=9600\n"),
       {true, {"9600", "", ""}, {"", ""}}},
      {"no newline at the end",
       kHeader + std::string("Radio type=D\n[a]=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5"),
       {true, {"1", "2", "3"}, {"4", "5"}}},
      {"a value with = loads whole",
       kHeader + std::string("Radio type=D\n[a]=x=y\n[b]==\n[c]=3\n[d]=4\n[e]=5\n"),
       {true, {"x=y", "=", "3"}, {"4", "5"}}},
      {"a line without = is skipped with the next row's",
       kHeader + std::string("Radio type=D\n[a]=1\nno sign here\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n"),
       {true, {"1", "2", "3"}, {"4", "5"}}},
      {"a line ending after ]= is an empty value",
       kHeader + std::string("Radio type=D\n[a]=\n[b]=2\n[c]=\n[d]=\n[e]=5\n"),
       {true, {"", "2", ""}, {"", "5"}}},
      {"a carriage return stays in the value",
       kHeader + std::string("Radio type=D\r\n[a]=9600\r\n[b]=8\r\n[c]=\r\n[d]=4\r\n[e]=5\r\n"),
       {true, {"9600\r", "8\r", "\r"}, {"4\r", "5\r"}}},
      {"a value keeps its first 255 bytes",
       kHeader + std::string("Radio type=D\n[a]=") + long_value + "\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {long_value.substr(0, 255), "2", "3"}, {"4", "5"}}},
      {"a NUL byte ends the value",
       kHeader + std::string("Radio type=D\n[a]=ab") + std::string(1, '\0') +
           "cd\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {"ab", "2", "3"}, {"4", "5"}}},
      {"an empty file", "", {false, {"", "", ""}, {"kept", "kept"}}},
      {"no = at all", "one line\nanother\nand a third\n", {false, {"", "", ""}, {"kept", "kept"}}},
      {"bytes of every value",
       kHeader + std::string("Radio type=D\n[a]=\x01\x7f\x80\xff\n[b]=\xe9"),
       {true, {"\x01\x7f\x80\xff", "\xe9", ""}, {"", ""}}},
  });
}

// Each read keeps at most 1999 bytes; a stretch that is longer ends everything after it, as the
// end of the file does.
TEST(ConfigFileReader, AStretchLongerThan1999BytesEndsTheUsefulPartOfTheFile) {
  const std::string most(1999, 'x');
  const std::string radio_line = "Radio type=D\n";
  const std::string rest = "[a]=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n";
  ExpectLoads({
      {"a header line of 1999 bytes",
       most + "\n\n" + radio_line + rest,
       {true, {"1", "2", "3"}, {"4", "5"}}},
      {"a header line of 2000 bytes",
       most + "x\n\n" + radio_line + rest,
       {false, {"", "", ""}, {"kept", "kept"}}},
      {"a skipped part of 1999 bytes",
       kHeader + radio_line + most + "=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {"1", "2", "3"}, {"4", "5"}}},
      {"a skipped part of 2000 bytes",
       kHeader + radio_line + most + "x=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {"", "", ""}, {"", ""}}},
      {"a value of 1999 bytes",
       kHeader + radio_line + "[a]=" + most + "\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {most.substr(0, 255), "2", "3"}, {"4", "5"}}},
      {"a value of 2000 bytes",
       kHeader + radio_line + "[a]=" + most + "x\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {most.substr(0, 255), "", ""}, {"", ""}}},
      {"a line of a million bytes without =",
       kHeader + radio_line + std::string(1'000'000, 'y') + "\n" + rest,
       {true, {"", "", ""}, {"", ""}}},
  });
}

TEST(ConfigFileReader, AReadStopsAtItsEndTheFileEndOr1999Bytes) {
  std::istringstream in("ab=cd\n" + std::string(1999, 'x') + "\n" + std::string(2001, 'y') + "\nz");
  ConfigFileReader reader(in);
  EXPECT_EQ(reader.Read('='), "ab");
  EXPECT_EQ(reader.Read('\n'), "cd");
  EXPECT_EQ(reader.Read('\n'), std::string(1999, 'x'));
  EXPECT_EQ(reader.Read('\n'), std::string(1999, 'y'));
  EXPECT_EQ(reader.Read('\n'), "") << "nothing more after a stretch that was too long";

  std::istringstream short_file("last");
  ConfigFileReader short_reader(short_file);
  EXPECT_EQ(short_reader.Read('\n'), "last");
  EXPECT_EQ(short_reader.Read('\n'), "");
  // A skip that finds no "=" runs to the end of the file.
  std::istringstream no_sign("a\nb");
  ConfigFileReader skipping(no_sign);
  EXPECT_EQ(skipping.Read('='), "a\nb");
  EXPECT_EQ(skipping.Read('\n'), "");
}

}  // namespace
