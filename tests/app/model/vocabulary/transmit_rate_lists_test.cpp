// Rate lists without a display: the choices that the numbers of a stored list select in a row of
// rate boxes, read as strtol reads with base 0, and the list that the boxes' texts store; for a
// pair of boxes whose numbers stand between blanks and for four boxes whose numbers each end in
// one.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/rows/row_text.h"
#include "model/vocabulary/transmit_rate_lists.h"

namespace {

// Without a check: what a card's check judges is tried with the card's rows.
constexpr std::array<const char*, 3> pair_choices{"none", "1", "2"};
const TransmitRateList pair{2, pair_choices, RateSpacing::between, nullptr};

constexpr std::array<const char*, 5> four_choices{"none", "1", "2", "5", "11"};
const TransmitRateList four{4, four_choices, RateSpacing::after_each, nullptr};

quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

std::string Stored(const TransmitRateList& list, const std::vector<std::string>& texts) {
  quor_config row = Row("before");
  StoreRates(list, texts, row);
  return std::string(RowValue(row));
}

struct ShownCase {
  const char* stored;
  std::vector<int> shown;
};

TEST(TransmitRateLists, APairShowsTheNumbersReadOneAfterTheOtherAndKeepsWhatIsNoRate) {
  const std::vector<int> before{2, 1};  // "2" and "1" shown before
  const ShownCase cases[] = {
      {"1 2", {1, 2}},    {"2", {2, 0}},      {"0x2 01", {2, 1}},  {" 2\t1", {2, 1}},
      {"1 2 1", {1, 2}},  {"1,2", {1, 0}},    {"1 x", {1, 0}},     {"5", {2, 0}},
      {"3 1", {2, 1}},    {"-1 2", {2, 2}},   {"0 1", {2, 1}},     {"08", {2, 1}},
      {"none", {0, 0}},   {"", {0, 0}},       {" ", {0, 0}},       {"x 1", {0, 0}},
      {"4294967297 1", {2, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownRates(pair, Row(c.stored), before), c.shown) << '"' << c.stored << '"';
}

TEST(TransmitRateLists, ABoxThatNeverShowedAChoiceStaysWithoutOneForANumberThatIsNoRate) {
  EXPECT_EQ(ShownRates(pair, Row("5 1"), std::vector<int>{-1, -1}), (std::vector<int>{-1, 1}));
}

TEST(TransmitRateLists, FourBoxesReadUpToFourNumbersAndNoneFromTheFirstThatIsMissing) {
  const std::vector<int> before{4, 3, 2, 1};  // "11", "5", "2", "1"
  const ShownCase cases[] = {
      {"1 2 ", {1, 2, 0, 0}},       {"11 5 2 1", {4, 3, 2, 1}},   {"0x5 0xb", {3, 4, 0, 0}},
      {"1,2", {1, 0, 0, 0}},        {"auto", {0, 0, 0, 0}},        {"", {0, 0, 0, 0}},
      {"3", {4, 0, 0, 0}},          {"1 2 5 11 2", {1, 2, 3, 4}},  {"2 7 05", {2, 3, 3, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownRates(four, Row(c.stored), before), c.shown) << '"' << c.stored << '"';
}

TEST(TransmitRateLists, APairStoresTheRatesShownWithOneBlankBetweenThem) {
  const struct {
    std::vector<std::string> texts;
    const char* stored;
  } cases[] = {
      {{"1", "none"}, "1"},   {{"1", "2"}, "1 2"},     {{"none", "2"}, "2"},
      {{"none", "none"}, ""}, {{"1", "1"}, "1 1"},     {{"2", "1"}, "2 1"},
      // Boxes that never showed a choice hold their empty text as a rate.
      {{"", ""}, " "},        {{"2", ""}, "2 "},       {{"", "none"}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Stored(pair, c.texts), c.stored) << c.texts[0] << ", " << c.texts[1];
}

TEST(TransmitRateLists, FourBoxesStoreEveryRateShownFollowedByOneBlank) {
  const struct {
    std::vector<std::string> texts;
    const char* stored;
  } cases[] = {
      {{"1", "none", "5", "none"}, "1 5 "},
      {{"none", "none", "none", "none"}, ""},
      {{"11", "5", "2", "1"}, "11 5 2 1 "},
      {{"none", "none", "none", "11"}, "11 "},
      {{"", "", "", ""}, "    "},
  };
  for (const auto& c : cases) EXPECT_EQ(Stored(four, c.texts), c.stored);
}

TEST(TransmitRateLists, WhatABoxStoresIsShownAgainAsTheSameChoices) {
  const std::vector<int> before{0, 0, 0, 0};
  for (const std::vector<int>& choices :
       {std::vector<int>{1, 2, 0, 0}, {4, 3, 2, 1}, {3, 0, 0, 0}, {0, 0, 0, 0}}) {
    std::vector<std::string> texts;
    for (int choice : choices) texts.emplace_back(four_choices[static_cast<std::size_t>(choice)]);
    EXPECT_EQ(ShownRates(four, Row(Stored(four, texts)), before), choices);
  }
}

}  // namespace
