// The "Hathrin" rate boxes without a display: four boxes of the card's rates and the check of their
// texts, in which only a box that shows a rate can repeat another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/radio_types/hathrin_rows.h"

namespace {

TEST(HathrinTransmitRates, FourRateBoxesOfNoneOneTwoFiveAndElevenEachNumberFollowedByABlank) {
  EXPECT_EQ(hathrin_transmit_rates.boxes, 4u);
  EXPECT_EQ(std::vector<std::string>(hathrin_transmit_rates.choices.begin(),
                                     hathrin_transmit_rates.choices.end()),
            (std::vector<std::string>{"none", "1", "2", "5", "11"}));
  EXPECT_EQ(hathrin_transmit_rates.spacing, RateSpacing::after_each);
}

TEST(HathrinTransmitRates, EveryBoxThatRepeatsAnEarlierRateIsReportedAndNoneRepeatsNothing) {
  const std::string duplicate = "Error in TRANSMIT RATE :\n\t2 values cannot be the same\n";
  const std::string no_rate = "Error in TRANSMIT RATE :\n\tYou have to set a non null value\n";
  const struct {
    std::vector<std::string> texts;
    std::string errors;
  } cases[] = {
      {{"1", "2", "5", "11"}, ""},
      // One or two rates with "none" in the other boxes.
      {{"1", "none", "5", "none"}, ""},
      {{"none", "none", "none", "11"}, ""},
      {{"2", "none", "none", "none"}, ""},
      {{"none", "5", "none", "none"}, ""},
      {{"none", "1", "none", "1"}, duplicate},
      {{"2", "2", "2", "none"}, duplicate + duplicate},
      {{"1", "2", "1", "2"}, duplicate + duplicate},
      {{"11", "11", "11", "11"}, duplicate + duplicate + duplicate},
      {{"none", "none", "none", "none"}, no_rate},
      // Boxes that never showed a choice hold a rate, the same empty one.
      {{"", "none", "none", "none"}, ""},
      {{"", "", "none", "none"}, duplicate},
      {{"", "1", "", ""}, duplicate + duplicate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts[0] + ", " + c.texts[1] + ", " + c.texts[2] + ", " + c.texts[3]);
    std::string errors = "earlier\n";
    EXPECT_EQ(RateBoxesPass(c.texts, errors), c.errors.empty());
    EXPECT_EQ(errors, "earlier\n" + c.errors);
  }
}

}  // namespace
