// The words and checks of the Pellaro rows without a display: the network operations (the box's
// choices, the choice a stored word selects, the word each choice stores), and the network-name
// checks (the length of a name, a name written as a "0x" number) with the messages each failure
// appends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/radio_types/pellaro_rows.h"
#include "model/rows/row_text.h"

namespace {

constexpr char kHeader[] = "Error in SSID1 : \n\t";

TEST(PellaroEssid, ANameOfAtMost32CharactersPassesAndANumberMustBeEvenOfAtMostTwoDigits) {
  const std::string longest(32, 'n');
  const struct {
    std::string name;
    const char* reason;  // none: the name passes
  } cases[] = {
      {"Office", nullptr},
      {"n", nullptr},
      {longest, nullptr},
      {longest + "n", "string too long.\n"},
      // Too long is judged before the number.
      {"0x" + std::string(31, '2'), "string too long.\n"},
      {"0x12", nullptr},
      {"0x0", nullptr},
      {"0xfe", nullptr},
      {"0x1", "The number should be even"},
      {"0xff", "The number should be even"},
      {"0x123", "Number too long"},
      {"0x1g2", "Number too long"},
      {"0x", "invalid character \n"},
      {"0xg", "invalid character \n"},
      {"0x1 ", "invalid character \n"},
      {"0x-2", "invalid character \n"},
      // Only "0" and a lower-case "x" make a number.
      {"0X12", nullptr},
      {" 0x1", nullptr},
      {"0X1", nullptr},
      {"00x1", nullptr},
      {"x1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.name + '"');
    std::string errors = "before\n";
    EXPECT_EQ(PassesEssidChecks(c.name, errors), c.reason == nullptr);
    EXPECT_EQ(errors, c.reason ? std::string("before\n") + kHeader + c.reason : "before\n");
  }
}

quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

TEST(PellaroNetworkOperations, IbssShowsAdHocAndAnyOtherWordInfrastructure) {
  std::vector<std::string> labels;
  for (const Choice& choice : pellaro_network_operations.choices) labels.emplace_back(choice.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Infrastructure", "Ad-hoc"}));
  const struct {
    const char* stored;
    int shown;  // with "Ad-hoc" selected before
  } cases[] = {{"ibss", 1}, {"ess", 0}, {"", 0}, {"IBSS", 0}, {"ibss ", 0}, {"ap", 0},
               {"pseudo-ibss", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ShownChoice(pellaro_network_operations, Row(c.stored), 1), c.shown)
        << '"' << c.stored << '"';
}

TEST(PellaroNetworkOperations, InfrastructureStoresEssAndAdHocIbss) {
  const struct {
    int selection;
    const char* stored;
  } cases[] = {{0, "ess"}, {1, "ibss"}, {2, "kept"}, {-1, "kept"}};
  for (const auto& c : cases) {
    quor_config row = Row("kept");
    StoreChoice(pellaro_network_operations, c.selection, row);
    EXPECT_EQ(RowValue(row), c.stored) << c.selection;
  }
}

}  // namespace
