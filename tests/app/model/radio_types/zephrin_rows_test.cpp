// The "Zephrin" settings without a display: the choice each stored radio mode and dsmu word shows
// and what each choice stores, the base-20 timeout check, and the check of the two rate boxes.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "model/radio_types/zephrin_rows.h"
#include "model/rows/row_text.h"

namespace {

// Fills a row with `value` through StoreRowBytes, the same bytes ShownChoice later reads back.
quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

// The choice a stored word shows (with choice 0 shown before) and the word it stores back.
struct ShownAndStored {
  const char* stored;
  // Choice 0 is shown before each call, so a fallback to 2 proves the word selects the last choice
  // instead of keeping the shown one.
  int shown;
  const char* stored_back;
};

// Each case checks the shown choice, then stores that choice into a row holding "before" and
// checks the stored word. This tests the round trip, so a fallback word comes back as its choice's
// word: "Station" goes to 2, which stores "international roaming".
void ExpectShownAndStoredBack(const ChoiceWords& words, std::span<const ShownAndStored> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.stored) + '"');
    EXPECT_EQ(ShownChoice(words, Row(c.stored), 0), c.shown);
    quor_config row = Row("before");
    StoreChoice(words, c.shown, row);
    EXPECT_EQ(RowValue(row), c.stored_back);
  }
}

// Matching is exact and case-sensitive, so "Station", "micro ap" and the empty word all fall to
// the third choice. Only that third mode asks for the international timeout.
TEST(ZephrinSettings, ARadioModeOtherThanStationAndMicroApIsInternationalRoaming) {
  std::vector<std::string> labels;
  for (const Choice& choice : zephrin_radio_modes.choices) labels.emplace_back(choice.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Station", "Micro AP", "Int'l Roaming"}));
  const ShownAndStored cases[] = {
      {"station", 0, "station"},
      {"microap", 1, "microap"},
      {"international roaming", 2, "international roaming"},
      {"Station", 2, "international roaming"},
      {"", 2, "international roaming"},
      {"micro ap", 2, "international roaming"},
  };
  ExpectShownAndStoredBack(zephrin_radio_modes, cases);
  for (int mode : {0, 1, 2})
    EXPECT_EQ(AsksForInternationalTimeout(mode), mode == 2) << mode;
}

// Only the exact word "no" shows choice 0. "No", "0" and the empty word show yes and are stored
// back as "yes".
TEST(ZephrinSettings, ADsmuOtherThanNoIsYes) {
  const ShownAndStored cases[] = {
      {"no", 0, "no"}, {"yes", 1, "yes"}, {"No", 1, "yes"}, {"", 1, "yes"}, {"0", 1, "yes"}};
  ExpectShownAndStoredBack(zephrin_dsmu_words, cases);
}

// Letters up to j, in either case, are base-20 digits, so "1k" fails. A leading blank passes but a
// trailing one fails, and the empty text passes. A sign gets the plural message.
TEST(ZephrinSettings, TheTimeoutIsAnUnsignedBaseTwentyNumberOfAnySize) {
  const char heading[] = "Error in INTERNATIONAL TIMEOUT :\n\t";
  const struct {
    const char* typed;
    const char* reason;  // none: it passes
  } cases[] = {
      {"30", nullptr},
      {"1j", nullptr},
      {"1J", nullptr},
      {" 7", nullptr},
      {"", nullptr},
      {"999999", nullptr},
      {"1k", "invalid character \n"},
      {"5 ", "invalid character \n"},
      {"0x5", "invalid character \n"},
      {"-5", "invalid characters \n"},
      {"+5", "invalid characters \n"},
  };
  for (const auto& c : cases) {
    // Starting from "earlier\n" shows that the check appends its heading and reason instead of
    // replacing the text.
    std::string errors = "earlier\n";
    EXPECT_EQ(InternationalTimeoutPasses(c.typed, errors), c.reason == nullptr) << c.typed;
    EXPECT_EQ(errors, "earlier\n" + (c.reason ? heading + std::string(c.reason) : ""))
        << '"' << c.typed << '"';
  }
}

TEST(ZephrinSettings, TwoRateBoxesMustDifferAndTwoNoneBoxesSetNoRate) {
  EXPECT_EQ(zephrin_transmit_rates.boxes, 2u);
  EXPECT_EQ(std::vector<std::string>(zephrin_transmit_rates.choices.begin(),
                                     zephrin_transmit_rates.choices.end()),
            (std::vector<std::string>{"none", "1", "2"}));
  EXPECT_EQ(zephrin_transmit_rates.spacing, RateSpacing::between);
  const char heading[] = "Error in TRANSMIT RATE :\n\t";
  const struct {
    const char* first;
    const char* second;
    const char* reason;  // none: they pass
  } cases[] = {
      {"1", "2", nullptr},
      {"none", "2", nullptr},
      {"2", "none", nullptr},
      {"1", "1", "Values cannot be the same\n"},
      {"2", "2", "Values cannot be the same\n"},
      {"none", "none", "You have to set a non null value\n"},
      // Boxes that never showed a choice.
      {"", "", "Values cannot be the same\n"},
      {"", "none", nullptr},
  };
  // Boxes that never showed a choice hold empty texts. Two of them count as the same rate, while
  // one beside "none" passes. errors starts empty, so a passing pair must leave it empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", " + c.second);
    std::string errors;
    const std::vector<std::string> texts = {c.first, c.second};
    EXPECT_EQ(RatePairPasses(texts, errors), c.reason == nullptr);
    EXPECT_EQ(errors, c.reason ? heading + std::string(c.reason) : "");
  }
}

}  // namespace
