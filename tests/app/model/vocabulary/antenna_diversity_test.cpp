// The antenna-diversity box without a display: only an exact "yes" ticks it, and each state
// stores its word.
#include <gtest/gtest.h>

#include <string>

#include "model/rows/row_text.h"
#include "model/vocabulary/antenna_diversity.h"

namespace {

TEST(AntennaDiversity, OnlyYesTicksTheBoxAndEachStateStoresItsWord) {
  const struct {
    const char* stored;
    bool ticked;
    const char* stored_back;
  } cases[] = {{"yes", true, "yes"}, {"no", false, "no"}, {"YES", false, "no"},
               {"Yes", false, "no"}, {"", false, "no"},   {"yes ", false, "no"}};
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.stored) + '"');
    quor_config row{};
    StoreRowBytes(row, c.stored);
    // Ticked before: the stored word alone decides.
    const int shown = ShownChoice(antenna_diversity_words, row, kAntennaDiversityTicked);
    EXPECT_EQ(shown == kAntennaDiversityTicked, c.ticked);
    StoreChoice(antenna_diversity_words, shown, row);
    EXPECT_EQ(RowValue(row), c.stored_back);
  }
}

}  // namespace
