// The rules of a new password, in their order: length first, then letters and digits.
#include <gtest/gtest.h>

#include <string>

#include "model/checks/password_rules.h"

namespace {

TEST(PasswordRules, TheFirstBrokenRuleGivesItsMessage) {
  const char* too_long = "Password too long.\n";
  const char* invalid = "Invalid characters in password.\n";
  const struct {
    std::wstring typed;
    const char* refusal;
  } cases[] = {
      {L"", nullptr},  // clears the device's password
      {L"abcdefABC123", nullptr},
      {L"abcdefABC1234", too_long},
      {L"+bcdefghijklmn", too_long},  // the length is judged first
      {L"ab cd", invalid},
      {L"abcd ", invalid},
      {L"   ", invalid},
      {L"+abc", invalid},
      {L"-abc", invalid},
      {L"  abc", nullptr},  // leading blanks pass and stay part of the password
      {L"caf\u00e9", invalid},
      {L"\u20ac", invalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.typed));
    const char* refusal = NewPasswordRefusal(c.typed);
    if (c.refusal)
      EXPECT_STREQ(refusal, c.refusal);
    else
      EXPECT_EQ(refusal, nullptr);
  }
}

}  // namespace
