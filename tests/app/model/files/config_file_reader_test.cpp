// Loading a configuration file: the radio-type letter, one row line per row in order with bounded
// reads whatever the file holds, and the check that each line names its row before any is taken.
#include "model/files/config_file_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/radio_types/radio_rows.h"
#include "model/rows/row_text.h"

namespace {

constexpr char kHeader[] =
    "******* This file was automatically generated. DO NOT EDIT ********\n"
    "\n";

// Three unit rows and two radio rows of a Dravlin window.
const std::array kUnitRows = {RadioRow("a"), RadioRow("b"), RadioRow("c")};
const std::array kRadioRows = {RadioRow("d"), RadioRow("e")};

std::string Line(const char* key, const std::string& value, const char* end = "\n") {
  return std::string("[lan0][hardware][") + key + "]=" + value + end;
}

struct Loaded {
  bool matched = false;
  std::vector<std::string> unit;
  std::vector<std::string> radio;
};

// The values that each row's line holds, read as a load reads them: the radio rows' only when
// the letter matches.
Loaded Load(const std::string& file) {
  std::istringstream in(file);
  ConfigFileReader reader(in);
  Loaded loaded;
  loaded.matched = reader.RadioTypeMatches("Dravlin");
  for (const RowLine& line : reader.ReadRowLines(kUnitRows.size()))
    loaded.unit.push_back(line.value);
  if (loaded.matched)
    for (const RowLine& line : reader.ReadRowLines(kRadioRows.size()))
      loaded.radio.push_back(line.value);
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
    Line("a", "9600") + Line("b", "8") + Line("c", "none") + Line("d", "Office") +
    Line("e", "Front desk");

TEST(ConfigFileReader, RowLinesAreReadByPosition) {
  const std::string long_value(300, 'v');
  const std::string end = "\n------ End of configuration parameters ------\n";
  ExpectLoads({
      {"as saved",
       kHeader + std::string("Radio type=D\n") + kRows + end,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"another radio type",
       kHeader + std::string("Radio type=Z\n") + kRows + end,
       {false, {"9600", "8", "none"}, {}}},
      {"the letter in lower case",
       kHeader + std::string("Radio type=d\n") + kRows,
       {false, {"9600", "8", "none"}, {}}},
      {"no letter",
       kHeader + std::string("Radio type=\n") + kRows,
       {false, {"9600", "8", "none"}, {}}},
      {"only the letter counts",
       kHeader + std::string("Radio type=Dx\n") + kRows,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"the header lines are not looked at",
       "anything\nat all\nRadio type=D\n" + kRows,
       {true, {"9600", "8", "none"}, {"Office", "Front desk"}}},
      {"too few lines give empty values",
       kHeader + std::string("Radio type=D\n") + Line("a", "9600"),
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
      {"a carriage return before a line end belongs to the line end",
       kHeader + std::string("Radio type=D\r\n[a]=9600\r\n[b]=8\r\n[c]=\r\n[d]=4\r\n[e]=5\r\n"),
       {true, {"9600", "8", ""}, {"4", "5"}}},
      {"any other carriage return stays in the value",
       kHeader + std::string("Radio type=D\n[a]=9\r6\n[b]=\r\r\n[c]=\r3\n[d]=4\r\n[e]=5\r"),
       {true, {"9\r6", "\r", "\r3"}, {"4", "5\r"}}},
      {"a value of 300 bytes is read whole",
       kHeader + std::string("Radio type=D\n[a]=") + long_value + "\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {long_value, "2", "3"}, {"4", "5"}}},
      {"an empty file", "", {false, {"", "", ""}, {}}},
      {"no = at all", "one line\nanother\nand a third\n", {false, {"", "", ""}, {}}},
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
       {false, {"", "", ""}, {}}},
      {"a skipped part of 1999 bytes",
       kHeader + radio_line + most + "=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {"1", "2", "3"}, {"4", "5"}}},
      {"a skipped part of 2000 bytes",
       kHeader + radio_line + most + "x=1\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {"", "", ""}, {"", ""}}},
      {"a value of 1999 bytes",
       kHeader + radio_line + "[a]=" + most + "\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {most, "2", "3"}, {"4", "5"}}},
      {"a value of 2000 bytes",
       kHeader + radio_line + "[a]=" + most + "x\n[b]=2\n[c]=3\n[d]=4\n[e]=5\n",
       {true, {most, "", ""}, {"", ""}}},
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

// The first unit or radio row whose line does not name it, as a load checks the lines it uses.
std::optional<MisnamedRow> Misnamed(const std::string& file) {
  std::istringstream in(file);
  ConfigFileReader reader(in);
  const bool matched = reader.RadioTypeMatches("Dravlin");
  const std::vector<RowLine> unit = reader.ReadRowLines(kUnitRows.size());
  if (auto misnamed = FirstMisnamedRow(kUnitRows, unit)) return misnamed;
  if (!matched) return std::nullopt;
  auto misnamed = FirstMisnamedRow(kRadioRows, reader.ReadRowLines(kRadioRows.size()));
  if (misnamed) misnamed->row += kUnitRows.size();
  return misnamed;
}

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(20035);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

TEST(ConfigFileReader, EveryLineALoadUsesMustNameItsRow) {
  const std::string radio_line = "Radio type=D\n";
  const std::string file = kHeader + radio_line;
  const struct {
    const char* name;
    std::string file;
    std::optional<MisnamedRow> misnamed;  // row, line, present
  } cases[] = {
      {"as saved", file + kRows + "\n------ End of configuration parameters ------\n", {}},
      {"with CR LF line ends",
       kHeader + std::string("Radio type=D\r\n") + Line("a", "1", "\r\n") + Line("b", "2", "\r\n") +
           Line("c", "3", "\r\n") + Line("d", "4", "\r\n") + Line("e", "5", "\r\n"),
       {}},
      {"a line without = between two row lines",
       file + Line("a", "1") + "a remark\n" + Line("b", "2") + Line("c", "3") + Line("d", "4") +
           Line("e", "5"),
       {}},
      {"another radio type: its radio lines are not used",
       kHeader + std::string("Radio type=Z\n") + Line("a", "1") + Line("b", "2") + Line("c", "3"),
       {}},
      {"one line removed",
       file + Line("a", "1") + Line("c", "3") + Line("d", "4") + Line("e", "5"),
       MisnamedRow{1, 5, true}},
      {"one line added",
       file + Line("a", "1") + Line("x", "0") + Line("b", "2") + Line("c", "3") + Line("d", "4") +
           Line("e", "5"),
       MisnamedRow{1, 5, true}},
      {"a wrong key",
       file + Line("a", "1") + Line("b", "2") + Line("c", "3") + Line("d", "4") +
           Line("E", "5"),
       MisnamedRow{4, 8, true}},
      {"another interface",
       file + "[uart0][hardware][a]=1\n" + Line("b", "2"),
       MisnamedRow{0, 4, true}},
      {"a blank before the sign", file + "[lan0][hardware][a] =1\n", MisnamedRow{0, 4, true}},
      {"the last radio line missing",
       file + Line("a", "1") + Line("b", "2") + Line("c", "3") + Line("d", "4"),
       MisnamedRow{4, 8, false}},
      {"the empty file", "", MisnamedRow{0, 1, false}},
      {"the header alone", file, MisnamedRow{0, 4, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<MisnamedRow> misnamed = Misnamed(c.file);
    ASSERT_EQ(misnamed.has_value(), c.misnamed.has_value());
    if (!misnamed) continue;
    EXPECT_EQ(misnamed->row, c.misnamed->row);
    EXPECT_EQ(misnamed->line, c.misnamed->line);
    EXPECT_EQ(misnamed->present, c.misnamed->present);
  }
  const std::optional<MisnamedRow> random = Misnamed(RandomBytes(4096));
  ASSERT_TRUE(random.has_value());
  EXPECT_EQ(random->row, 0u);
}

TEST(ConfigFileReader, TheRefusalSaysWhichLineAndRow) {
  const quor_config gateway = {.interface = "lan0", .section = "ip", .key = "gateway"};
  EXPECT_EQ(MisnamedRowText({40, 44, true}, gateway),
            "Configuration reading  :\n\t Line 44 should hold [lan0][ip][gateway]\n"
            "\t Nothing was loaded into the unit.\n");
  EXPECT_EQ(MisnamedRowText({40, 44, false}, gateway),
            "Configuration reading  :\n\t Line 44 should hold [lan0][ip][gateway]\n"
            "\t The file ends before it.\n\t Nothing was loaded into the unit.\n");
}

TEST(ConfigFileReader, StoredValuesKeepTheirFirst255BytesUpToANul) {
  std::array rows = {RadioRow("a"), RadioRow("b"), RadioRow("c")};
  const std::string long_value(300, 'v');
  const std::vector<RowLine> lines = {
      {"[lan0][hardware][a]", long_value, 4, true},
      {"[lan0][hardware][b]", std::string("ab\0cd", 5), 5, true},
      {"[lan0][hardware][c]", "", 6, true}};
  StoreRowBytes(rows[2], "kept until stored");
  StoreRowLines(rows, lines);
  EXPECT_EQ(RowValue(rows[0]), long_value.substr(0, 255));
  EXPECT_EQ(RowValue(rows[1]), "ab");
  EXPECT_EQ(RowValue(rows[2]), "");
}

}  // namespace
