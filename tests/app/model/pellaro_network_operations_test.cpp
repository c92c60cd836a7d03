// The Pellaro network operations without a display: the box's choices, the choice a stored word
// selects, and the word each choice stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pellaro_network_operations.h"
#include "row_text.h"

namespace {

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
