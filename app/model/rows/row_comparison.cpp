// The display comparison of the unit, encryption and radio rows.
#include "model/rows/row_comparison.h"

#include "model/rows/row_text.h"

namespace {

// Compares through RowValue, so bytes past a row's terminator never count; it stops at the first
// differing row, and a count of 0 answers true.
template <class Equal>
bool AllEqual(const quor_config* shown, const quor_config* stored, int count, Equal equal) {
  for (int i = 0; i < count; ++i)
    if (!equal(RowValue(shown[i]), RowValue(stored[i]))) return false;
  return true;
}

}  // namespace

bool RowsEqual(const quor_config* shown, const quor_config* stored, int count) {
  return AllEqual(shown, stored, count, [](std::string_view a, std::string_view b) { return a == b; });
}

// Example: "detect save" and "detect auto" are equal, but "Detect save" is not, since the prefix
// test keeps letter case.
bool RadioValuesEqual(std::string_view shown, std::string_view stored) {
  return shown == stored || (shown.starts_with("detect") && stored.starts_with("detect"));
}

bool RadioRowsEqual(const quor_config* shown, const quor_config* stored, int count) {
  return AllEqual(shown, stored, count, RadioValuesEqual);
}
