// The words of the Dravlin rows without a display: the entry of the rate box a stored word
// shows, the word that entry stores back, and that every entry comes back as itself; the AP
// density choice a stored number selects, read as atol reads it, and the number each choice
// stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/radio_types/vaskel_rows.h"
#include "model/rows/row_text.h"

namespace {

// The entry of the rate box that shows a stored word.
int ShownEntry(const std::string& stored) {
  return FindTransmitRate(stored).value_or(kRateShownForAnyOtherWord);
}

// What the row holds once `entry` was stored into it.
std::string StoredWord(int entry) {
  quor_config row{};
  StoreRowBytes(row, "before");
  StoreTransmitRate(entry, row);
  return std::string(RowValue(row));
}

TEST(TransmitRates, AStoredWordShowsItsEntryAndIsStoredBackAsThatEntrysWord) {
  const struct {
    const char* stored;
    int entry;
    const char* shown;
    const char* stored_back;
  } cases[] = {
      {"low", 0, "1 Mbps fixed", "low"},
      {"standard", 1, "2 Mbps auto", "standard"},
      {"medium", 2, "5.5 Mbps auto", "medium"},
      {"high", 3, "11 Mbps auto", "high"},
      {"auto", 4, "Maximum auto", "auto"},
      {"standard fixed", 5, "2 Mbps fixed ", "standard fixed"},
      {"medium fixed", 6, "5.5 Mbps fixed", "medium fixed"},
      {"high fixed", 7, "11 Mbps fixed", "high fixed"},
      // A word of no rate.
      {"Auto", 3, "11 Mbps auto", "high"},
      {"", 3, "11 Mbps auto", "high"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.stored) + '"');
    const int entry = ShownEntry(c.stored);
    ASSERT_EQ(entry, c.entry);
    EXPECT_STREQ(vaskel_transmit_rates[static_cast<std::size_t>(entry)].label, c.shown);
    EXPECT_EQ(StoredWord(entry), c.stored_back);
  }
}

TEST(TransmitRates, EveryEntryStoresAWordThatShowsTheSameEntryAgain) {
  for (int entry = 0; entry < static_cast<int>(vaskel_transmit_rates.size()); ++entry)
    EXPECT_EQ(ShownEntry(StoredWord(entry)), entry) << StoredWord(entry);
}

TEST(TransmitRates, OnlyAnExactWordIsARate) {
  for (const char* value : {"Auto", "", "high ", " high", "1 Mbps fixed", "standard  fixed"})
    EXPECT_EQ(FindTransmitRate(value), std::nullopt) << '"' << value << '"';
  EXPECT_STREQ(vaskel_transmit_rates[kRateShownForAnyOtherWord].label, "11 Mbps auto");
}

TEST(TransmitRates, ABoxWithoutASelectionStoresTheEmptyText) {
  for (int selection : {-1, 8}) {
    quor_config row{};
    StoreRowBytes(row, "auto");
    StoreTransmitRate(selection, row);
    EXPECT_EQ(RowValue(row), "") << selection;
  }
}

quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

TEST(ApDensity, ANumberFromOneToThreeSelectsItsChoiceAnyOtherKeepsTheSelection) {
  const struct {
    const char* stored;
    int shown;  // with "medium" selected before
  } cases[] = {
      {"1", 0}, {"2", 1}, {"3", 2}, {" +3", 2}, {"3 high", 2}, {"03", 2},
      {"0", 1}, {"4", 1}, {"", 1},  {"-1", 1},  {"high", 1},   {"99999999999", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownApDensity(Row(c.stored), 1), c.shown) << '"' << c.stored << '"';
}

TEST(ApDensity, EachChoiceStoresItsNumberFromOne) {
  EXPECT_EQ(
      std::vector<std::string>(vaskel_ap_density_labels.begin(), vaskel_ap_density_labels.end()),
      (std::vector<std::string>{"low", "medium", "high"}));
  const struct {
    int selection;
    const char* stored;
  } cases[] = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "kept"}, {-1, "kept"}};
  for (const auto& c : cases) {
    quor_config row = Row("kept");
    StoreApDensity(c.selection, row);
    EXPECT_EQ(RowValue(row), c.stored) << c.selection;
  }
}

}  // namespace
