// The channel and medium-reservation rules without a display: what a stored value shows, what a
// typed text stores, and the messages of their checks.
#include <gtest/gtest.h>

#include <string>

#include "model/vocabulary/radio_number_fields.h"

namespace {

// A stored channel is shown as "default" when it reads as zero: empty text, zeros, "-0", text
// without leading digits, and "0x5", whose reading stops at the x. Any value that reads as nonzero
// is shown exactly as stored, so "007" and " 6" keep their zeros and blank.
TEST(RadioNumberFields, AChannelThatReadsAsZeroIsShownAsDefaultAndDefaultStoresZero) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"0", "default"},  {"", "default"},   {"default", "default"}, {"abc", "default"},
      {"00", "default"}, {"-0", "default"}, {"0x5", "default"},     {" 0 ", "default"},
      {"11", "11"},      {"007", "007"},    {"-3", "-3"},           {" 6", " 6"},
      {"6abc", "6abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownChannel(c.stored), c.shown) << '"' << c.stored << '"';
  // Only the exact lowercase "default" is turned into "0"; anything else typed, including
  // "Default" and the empty text, is stored as it stands.
  EXPECT_EQ(StoredChannel("default"), "0");
  for (const char* typed : {"0", "", "007", "Default", "default ", "11"})
    EXPECT_EQ(StoredChannel(typed), typed);
}

// Only the empty text becomes "none"; a blank or non-numeric entry is stored unchanged, and
// judging it is left to the check.
TEST(RadioNumberFields, AnEmptyMediumReservationStoresNone) {
  EXPECT_EQ(StoredMediumReservation(""), "none");
  for (const char* typed : {"none", "2347", " ", "abc"})
    EXPECT_EQ(StoredMediumReservation(typed), typed);
}

// A channel passes as "default", empty, or digits only from 0 to 14, leading zeros allowed. A
// reservation passes as "none", empty, or 1 to 2347. A wrong capital or a trailing blank counts as
// an invalid character. A failure appends the check's header and one message line.
TEST(RadioNumberFields, TheChecksPassTheirWordsAndJudgeTheRestByTheirRange) {
  const std::string channel = "Error in CHANNEL INPUT :\n\t";
  const std::string reservation = "Error in MEDIUM RESERVATION :\n\t";
  const struct {
    const RadioNumberCheck& check;
    const char* text;
    std::string errors;
  } cases[] = {
      {channel_check, "default", ""},
      {channel_check, "0", ""},
      {channel_check, "14", ""},
      {channel_check, "", ""},
      {channel_check, "007", ""},
      {channel_check, "15", channel + "out of range \n"},
      {channel_check, "-1", channel + "out of range \n"},
      {channel_check, "abc", channel + "invalid character \n"},
      {channel_check, "6 ", channel + "invalid character \n"},
      {channel_check, "Default", channel + "invalid character \n"},
      {medium_reservation_check, "none", ""},
      {medium_reservation_check, "", ""},
      {medium_reservation_check, "1", ""},
      {medium_reservation_check, "2347", ""},
      {medium_reservation_check, "0", reservation + "out of range \n"},
      {medium_reservation_check, "2348", reservation + "out of range \n"},
      {medium_reservation_check, "None", reservation + "invalid character \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.check.header) + c.text);
    // errors starts non-empty to show that a failing check appends to what is there and a passing
    // one leaves it as it was, so messages from several checks collect in one string.
    std::string errors = "before\n";
    EXPECT_EQ(PassesRadioNumberCheck(c.check, c.text, errors), c.errors.empty());
    EXPECT_EQ(errors, "before\n" + c.errors);
  }
}

}  // namespace
