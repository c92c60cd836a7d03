// The network operations without a display: the choices a box offers, and what a stored
// operation selects, whether it disables the box and whether it shows the channel row.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "network_operations.h"
#include "row_text.h"

namespace {

quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

std::vector<std::string> Labels(std::span<const Choice> choices) {
  std::vector<std::string> labels;
  for (const Choice& choice : choices) labels.emplace_back(choice.label);
  return labels;
}

// A stored operation on a box of `offered` choices with `current` selected, and what it shows.
struct ShownCase {
  const char* stored;
  std::size_t offered;
  int current;
  ShownOperation shown;
};

void ExpectShown(const NetworkOperations& operations, const ShownCase& c) {
  SCOPED_TRACE(std::string(c.stored) + " on " + std::to_string(c.offered));
  const ShownOperation shown = ShowOperation(operations, Row(c.stored), c.offered, c.current);
  EXPECT_EQ(shown.selection, c.shown.selection);
  EXPECT_EQ(shown.enabled, c.shown.enabled);
  EXPECT_EQ(shown.channel_shown, c.shown.channel_shown);
}

TEST(NetworkOperations, TheApChoiceIsOfferedOnlyOnAnAccessPoint) {
  EXPECT_EQ(Labels(OfferedOperations(vaskel_network_operations, true)),
            (std::vector<std::string>{"802.11 Client", "Pseudo Ad-hoc", "Ap"}));
  EXPECT_EQ(Labels(OfferedOperations(vaskel_network_operations, false)),
            (std::vector<std::string>{"802.11 Client", "Pseudo Ad-hoc"}));
}

TEST(NetworkOperations, EveryChoiceButTheClientsHasAChannel) {
  EXPECT_FALSE(ChannelShownFor(0));
  EXPECT_TRUE(ChannelShownFor(1));
  EXPECT_TRUE(ChannelShownFor(2));
}

TEST(NetworkOperations, AStoredOperationIsShownOnABoxOfTwoOrThreeChoices) {
  const ShownCase cases[] = {
      {"ess", 3, 1, {0, true, false}},
      {"ibss", 3, 0, {1, true, true}},
      {"ap", 3, 0, {2, false, true}},
      // Without "Ap" the box keeps its choice, is disabled and shows the channel all the same.
      {"ap", 2, 0, {0, false, true}},
      {"ap", 2, 1, {1, false, true}},
      {"ibss", 2, 0, {1, true, true}},
      {"AP", 3, 2, {0, true, false}},
      {"pseudo-ibss", 3, 1, {0, true, false}},
      {"", 2, 1, {0, true, false}},
      {"ap ", 3, 1, {0, true, false}},
  };
  for (const ShownCase& c : cases) ExpectShown(vaskel_network_operations, c);
}

TEST(NetworkOperations, ABoxWhoseChannelFollowsItsSelectionHidesItForAKeptClient) {
  // Four choices, any other word the third; a stored "ap" without "Ap" leaves the channel row to
  // the choice kept.
  constexpr std::array<Choice, 4> choices{{{"802.11 Client", "ess"},
                                           {"802.11 Ad-hoc", "ibss"},
                                           {"Pseudo Ad-hoc", "pseudo-ibss"},
                                           {"Ap", "ap"}}};
  const NetworkOperations operations{{choices, 2}, ChannelShownBy::kept_selection};
  const ShownCase cases[] = {
      {"ap", 3, 0, {0, false, false}}, {"ap", 3, 2, {2, false, true}},
      {"ap", 4, 0, {3, false, true}},  {"other", 3, 0, {2, true, true}},
      {"ess", 4, 3, {0, true, false}},
  };
  for (const ShownCase& c : cases) ExpectShown(operations, c);
}

TEST(NetworkOperations, EachChoiceStoresItsWord) {
  const char* const words[] = {"ess", "ibss", "ap"};
  for (int selection = 0; selection < 3; ++selection) {
    quor_config row = Row("before");
    StoreChoice(vaskel_network_operations.words, selection, row);
    EXPECT_EQ(RowValue(row), words[selection]);
  }
}

}  // namespace
