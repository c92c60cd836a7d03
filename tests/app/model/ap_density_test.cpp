// The AP density without a display: the choice a stored number selects, read as atol reads it,
// and the number each choice stores.
#include <gtest/gtest.h>

#include <string>

#include "ap_density.h"
#include "row_text.h"

namespace {

quor_config Row(const std::string& value) {
  quor_config row{};
  StoreRowBytes(row, value);
  return row;
}

TEST(ApDensity, ANumberFromOneToThreeSelectsItsChoiceAnyOtherKeepsTheSelection) {
  const struct {
    const char* stored;
    int shown;  // with "medium" selected before
  } cases[] = {
      {"1", 0}, {"2", 1}, {"3", 2}, {" +3", 2}, {"3 high", 2}, {"03", 2},
      {"0", 1}, {"4", 1}, {"", 1},  {"-1", 1},  {"high", 1},   {"99999999999", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShownApDensity(Row(c.stored), 1), c.shown) << '"' << c.stored << '"';
}

TEST(ApDensity, EachChoiceStoresItsNumberFromOne) {
  EXPECT_EQ(std::vector<std::string>(ap_density_labels.begin(), ap_density_labels.end()),
            (std::vector<std::string>{"low", "medium", "high"}));
  const struct {
    int selection;
    const char* stored;
  } cases[] = {{0, "1"}, {1, "2"}, {2, "3"}, {3, "kept"}, {-1, "kept"}};
  for (const auto& c : cases) {
    quor_config row = Row("kept");
    StoreApDensity(c.selection, row);
    EXPECT_EQ(RowValue(row), c.stored) << c.selection;
  }
}

}  // namespace
