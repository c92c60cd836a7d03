// The words of the MAC-address row, without a display: the mode a stored value selects and the
// word each mode stores.
#include <gtest/gtest.h>

#include "model/vocabulary/mac_modes.h"

namespace {

TEST(MacModes, TheFirstWordOfTheValueSelectsTheMode) {
  const struct {
    const char* value;
    MacMode mode;
  } cases[] = {
      {"detect save", MacMode::kCapture}, {"detect", MacMode::kCapture},
      {" \tdetect\tlater", MacMode::kCapture}, {"dynamic", MacMode::kDynamic},
      {"builtin", MacMode::kBuiltIn}, {"builtin extra", MacMode::kBuiltIn},
      {"built-in", MacMode::kManual}, {"Detect", MacMode::kManual},
      {"detected", MacMode::kManual}, {"", MacMode::kManual},
      {"   ", MacMode::kManual}, {"00a0f8123456", MacMode::kManual},
  };
  for (const auto& c : cases) EXPECT_EQ(MacModeOf(c.value), c.mode) << '"' << c.value << '"';
}

TEST(MacModes, EachAutomaticModeStoresItsWordAndManualStoresNone) {
  EXPECT_EQ(MacModeWord(MacMode::kCapture), "detect save");
  EXPECT_EQ(MacModeWord(MacMode::kDynamic), "dynamic");
  EXPECT_EQ(MacModeWord(MacMode::kBuiltIn), "builtin");
  EXPECT_EQ(MacModeWord(MacMode::kManual), std::nullopt);
}

}  // namespace
