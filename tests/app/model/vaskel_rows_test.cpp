// The transmit-rate table without a display: the rate a stored word is found as, and the word
// each entry of the box stores.
#include <gtest/gtest.h>

#include <string>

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
  ASSERT_EQ(transmit_rate_choices.size(), std::size(rates));
  for (std::size_t i = 0; i < std::size(rates); ++i) {
    SCOPED_TRACE(rates[i].stored);
    EXPECT_STREQ(transmit_rate_choices[i].label, rates[i].shown);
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
  EXPECT_STREQ(transmit_rate_choices[kRateShownForAnyOtherWord].label, "11 Mbps auto");
}

TEST(TransmitRates, ABoxWithoutASelectionStoresTheEmptyText) {
  for (int selection : {-1, 8}) {
    quor_config row{};
    StoreRowBytes(row, "auto");
    StoreTransmitRate(selection, row);
    EXPECT_EQ(RowValue(row), "") << selection;
  }
}

}  // namespace
