// The Pellaro network-name checks without a display: the length of a name, and a name written
// as a "0x" number, with the messages each failure appends.
#include <gtest/gtest.h>

#include <string>

#include "pellaro_rows.h"

namespace {

constexpr char kHeader[] = "Error in SSID1 : \n\t";

TEST(PellaroEssid, ANameOfAtMost32CharactersPassesAndANumberMustBeEvenOfAtMostTwoDigits) {
  const std::string longest(32, 'n');
  const struct {
    std::string name;
    const char* reason;  // none: the name passes
  } cases[] = {
      {"Office", nullptr},
      {"n", nullptr},
      {longest, nullptr},
      {longest + "n", "string too long.\n"},
      // Too long is judged before the number.
      {"0x" + std::string(31, '2'), "string too long.\n"},
      {"0x12", nullptr},
      {"0x0", nullptr},
      {"0xfe", nullptr},
      {"0x1", "The number should be even"},
      {"0xff", "The number should be even"},
      {"0x123", "Number too long"},
      {"0x1g2", "Number too long"},
      {"0x", "invalid character \n"},
      {"0xg", "invalid character \n"},
      {"0x1 ", "invalid character \n"},
      {"0x-2", "invalid character \n"},
      // Only "0" and a lower-case "x" make a number.
      {"0X12", nullptr},
      {" 0x1", nullptr},
      {"0X1", nullptr},
      {"00x1", nullptr},
      {"x1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.name + '"');
    std::string errors = "before\n";
    EXPECT_EQ(PassesEssidChecks(c.name, errors), c.reason == nullptr);
    EXPECT_EQ(errors, c.reason ? std::string("before\n") + kHeader + c.reason : "before\n");
  }
}

}  // namespace
