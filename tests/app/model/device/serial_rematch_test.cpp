// Matching the devices of a new scan to the rows of the previous one by serial number.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/device/serial_rematch.h"

namespace {

using Matches = std::vector<std::optional<std::size_t>>;

// Returns one entry per new serial number, in the new scan's order, holding the index of the old
// row it matches or nullopt when no old row has that serial number.
Matches Match(const std::vector<std::string_view>& old_serials,
              const std::vector<std::string_view>& new_serials) {
  return MatchSerialNumbers(old_serials, new_serials);
}

// Each case gives the old rows, the new scan and the expected match of every new device, so a new
// list shorter than the old one gives fewer entries.
TEST(SerialRematch, EachNewDeviceFindsTheFirstOldRowWithItsSerialNumber) {
  const struct {
    const char* what;
    std::vector<std::string_view> old_serials, new_serials;
    Matches matches;
  } cases[] = {
      {"same order", {"A", "B"}, {"A", "B"}, {0, 1}},
      {"a new device sorts first", {"A", "B"}, {"N", "A", "B"}, {std::nullopt, 0, 1}},
      {"a device vanished", {"A", "B", "C"}, {"A", "C"}, {0, 2}},
      {"nothing listed before", {}, {"A"}, {std::nullopt}},
      {"nothing listed now", {"A"}, {}, {}},
      {"exact comparison", {"abc"}, {"ABC", "abc "}, {std::nullopt, std::nullopt}},
      // Two old rows with one serial number: only the first counts, for every new device.
      {"duplicates", {"D", "D"}, {"D", "D"}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Match(c.old_serials, c.new_serials), c.matches);
  }
}

// The new scan lists the same 100000 serial numbers reversed, so new device j must match old row
// 99999 - j; for example, j = 0 matches row 99999.
TEST(SerialRematch, ALargeListMatchesEveryRow) {
  std::vector<std::string> serials;
  for (int i = 0; i < 100000; ++i) serials.push_back("S" + std::to_string(i));
  std::vector<std::string_view> old_serials(serials.begin(), serials.end());
  std::vector<std::string_view> new_serials(serials.rbegin(), serials.rend());
  const Matches matches = MatchSerialNumbers(old_serials, new_serials);
  ASSERT_EQ(matches.size(), serials.size());
  // ASSERT_EQ leaves the test at the first wrong entry, so one fault reports one line instead of
  // up to 100000.
  for (std::size_t j = 0; j < matches.size(); ++j) ASSERT_EQ(matches[j], serials.size() - 1 - j);
}

}  // namespace
