// The words of the Dravlin rows without a display: the transmit rate a stored word is found as,
// and the word each entry of the box stores; the AP density choice a stored number selects, read
// as atol reads it, and the number each choice stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_text.h"
#include "vaskel_rows.h"

namespace {

const struct {
  const char* shown;
  const char* stored;
} rates[] = {
    {"1 Mbps fixed", "low"},
    {"2 Mbps auto", "standard"},
    {"5.5 Mbps auto", "medium"},
    {"11 Mbps auto", "high"},
    {"Maximum auto", "auto"},
    {"2 Mbps fixed ", "standard fixed"},
    {"5.5 Mbps fixed", "medium fixed"},
    {"11 Mbps fixed", "high fixed"},
};

TEST(TransmitRates, EachEntryShowsItsTextAndStoresItsWord) {
  ASSERT_EQ(vaskel_transmit_rates.size(), std::size(rates));
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    SCOPED_TRACE(rates[i].stored);
    EXPECT_STREQ(vaskel_transmit_rates[i].label, rates[i].shown);
    EXPECT_EQ(FindTransmitRate(rates[i].stored), static_cast<int>(i));
    quor_config row{};
    StoreRowBytes(row, "before");
    StoreTransmitRate(static_cast<int>(i), row);
    EXPECT_EQ(RowValue(row), rates[i].stored);
  }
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
