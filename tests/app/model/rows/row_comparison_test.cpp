// The display comparison: unit and encryption values compare exactly, radio values with the one
// allowance for the MAC mode's "detect".
#include <gtest/gtest.h>

#include <array>

#include "model/rows/row_comparison.h"
#include "model/rows/row_text.h"

namespace {

TEST(RowComparison, RadioValuesThatBothBeginWithDetectAreEqual) {
  const struct {
    const char* shown;
    const char* stored;
    bool radio_equal;
  } cases[] = {
      {"detect save", "detect", true},
      {"detect save", "detect anything", true},
      {"detect", "detectx", true},
      {"detec", "detect", false},
      {"detect", "Detect", false},
      {"Office", "Office", true},
      {"Office", "office", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " / " + c.stored);
    EXPECT_EQ(RadioValuesEqual(c.shown, c.stored), c.radio_equal);
    std::array<quor_config, 2> shown, stored;
    StoreRowBytes(shown[1], c.shown);
    StoreRowBytes(stored[1], c.stored);
    EXPECT_EQ(RadioRowsEqual(shown.data(), stored.data(), 2), c.radio_equal);
    EXPECT_EQ(RowsEqual(shown.data(), stored.data(), 2), std::string(c.shown) == c.stored)
        << "unit and encryption rows get no allowance";
  }
}

TEST(RowComparison, EveryRowCountsAndNoRowsAreEqual) {
  std::array<quor_config, 3> shown, stored;
  StoreRowBytes(stored[2], "x");
  EXPECT_FALSE(RowsEqual(shown.data(), stored.data(), 3));
  EXPECT_TRUE(RowsEqual(shown.data(), stored.data(), 2));
  EXPECT_TRUE(RowsEqual(nullptr, nullptr, 0));
  EXPECT_TRUE(RadioRowsEqual(nullptr, nullptr, 0)) << "a window without radio rows";
}

}  // namespace
