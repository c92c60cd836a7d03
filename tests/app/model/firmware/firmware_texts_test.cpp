// The firmware update's texts with values: the two progress forms and the write-failure table.
#include <gtest/gtest.h>

#include "model/firmware/firmware_texts.h"

namespace {

// Each percent is right-aligned in at least two places: a single digit gets a leading blank, and
// 100 takes three places without padding.
TEST(FirmwareTexts, RecordPercentsTakeTwoPlacesAtLeast) {
  const struct {
    int percent;
    const char* text;
  } cases[] = {{0, " 0"}, {5, " 5"}, {33, "33"}, {66, "66"}, {100, "100"}};
  for (const auto& c : cases) EXPECT_EQ(RecordPercentText(c.percent), c.text) << c.percent;
}

// RecordProgressLine drops the line's last two characters, or all of a shorter line, and appends
// the two-place percent. For example, "Percent Loaded : 99" (19 characters) becomes "Percent
// Loaded : " plus "100", and "x" becomes " 5".
TEST(FirmwareTexts, ARecordsPercentTakesThePlaceOfTheLinesLastTwoCharacters) {
  const struct {
    const char* line;
    int percent;
    const char* after;
  } cases[] = {
      {"Percent Loaded :   ", 0, "Percent Loaded :  0"},
      {"Percent Loaded :  0", 57, "Percent Loaded : 57"},
      {"Percent Loaded : 57", 57, "Percent Loaded : 57"},
      {"Percent Loaded : 99", 100, "Percent Loaded : 100"},
      // A percent of three places after one: the first one's first digit stays, as the log's
      // Backspace leaves it.
      {"Percent Loaded : 100", 100, "Percent Loaded : 1100"},
      {"x", 5, " 5"},
      {"", 5, " 5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecordProgressLine(c.line, c.percent), c.after) << c.line << " " << c.percent;
}

// The block form has no padding, unlike the record form, and ends in a carriage return instead of
// a newline.
TEST(FirmwareTexts, BlockPercentsEndInACarriageReturn) {
  EXPECT_EQ(BlockPercentText(7), "7 percent loaded\r");
  EXPECT_EQ(BlockPercentText(100), "100 percent loaded\r");
}

// Only statuses 2, 3, 5 and 130 name a failure. Any other status, as 1, 4 and 255 show, gets the
// generic text. Every text begins and ends with a newline.
TEST(FirmwareTexts, EachWriteStatusHasItsText) {
  const struct {
    std::uint8_t status;
    const char* text;
  } cases[] = {
      {2, "\nError writing image to QD: Flash Not Erased.\n"},
      {3, "\nError writing image to QD: Bad Address.\n"},
      {5, "\nError writing image to QD: Flash Too Small.\n"},
      {130, "\nError writing image to QD: Comm Timeout.\n"},
      {1, "\nError writing image to QD.\n"},
      {4, "\nError writing image to QD.\n"},
      {255, "\nError writing image to QD.\n"},
  };
  // EXPECT_STREQ compares the returned C strings by content. int{} makes a uint8_t status print as
  // a number, not as a character.
  for (const auto& c : cases) EXPECT_STREQ(QdWriteFailureText(c.status), c.text) << int{c.status};
}

}  // namespace
