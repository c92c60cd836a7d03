// The network operations without a display (the Dravlin and the Hathrin box): the choices a box
// offers, and what a stored operation selects, whether it disables the box and whether it shows
// the channel row, and what each choice stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/radio_types/hathrin_rows.h"
#include "model/radio_types/vaskel_rows.h"
#include "model/rows/row_text.h"
#include "model/vocabulary/network_operations.h"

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

TEST(NetworkOperations, TheHathrinBoxOffersFourChoicesWithApOnlyOnAnAccessPoint) {
  EXPECT_EQ(Labels(OfferedOperations(hathrin_operating_modes, true)),
            (std::vector<std::string>{"802.11 Client", "802.11 Ad-hoc", "Pseudo Ad-hoc", "Ap"}));
  EXPECT_EQ(Labels(OfferedOperations(hathrin_operating_modes, false)),
            (std::vector<std::string>{"802.11 Client", "802.11 Ad-hoc", "Pseudo Ad-hoc"}));
}

TEST(NetworkOperations, ABoxWhoseChannelFollowsItsSelectionHidesItForAKeptClient) {
  // Four choices, any other word the third; a stored "ap" without "Ap" leaves the channel row to
  // the choice kept.
  const ShownCase cases[] = {
      {"ap", 3, 0, {0, false, false}}, {"ap", 3, 2, {2, false, true}},
      {"ap", 3, 1, {1, false, true}},  {"ap", 4, 0, {3, false, true}},
      {"other", 3, 0, {2, true, true}}, {"ess", 4, 3, {0, true, false}},
      {"ibss", 4, 0, {1, true, true}}, {"pseudo-ibss", 3, 0, {2, true, true}},
      {"AP", 4, 0, {2, true, true}},   {"", 3, 1, {2, true, true}},
      {"ess ", 4, 0, {2, true, true}},
  };
  for (const ShownCase& c : cases) ExpectShown(hathrin_operating_modes, c);
}

TEST(NetworkOperations, EachChoiceStoresItsWord) {
  const struct {
    const NetworkOperations& operations;
    std::vector<const char*> words;
  } boxes[] = {{vaskel_network_operations, {"ess", "ibss", "ap"}},
               {hathrin_operating_modes, {"ess", "ibss", "pseudo-ibss", "ap"}}};
  for (const auto& box : boxes)
    for (std::size_t selection = 0; selection < box.words.size(); ++selection) {
      quor_config row = Row("before");
      StoreChoice(box.operations.words, static_cast<int>(selection), row);
      EXPECT_EQ(RowValue(row), box.words[selection]);
    }
}

}  // namespace
