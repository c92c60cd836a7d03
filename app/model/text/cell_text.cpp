// The device list's cell texts: device texts with their controls made visible.
#include "model/text/cell_text.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "model/text/utf8_text.h"

namespace {

enum class Shown { kAsPicture, kAsReplacement, kNot };

struct CellRule {
  char32_t first;
  char32_t last;
  Shown shown;
  char32_t first_picture = 0;
};

constexpr CellRule kCellRules[] = {
    {0x0000, 0x001F, Shown::kAsPicture, 0x2400},  // C0: SYMBOL FOR NULL onwards
    {0x007F, 0x007F, Shown::kAsPicture, 0x2421},  // DEL: SYMBOL FOR DELETE
    {0x0080, 0x009F, Shown::kAsReplacement},      // C1
    {0x061C, 0x061C, Shown::kNot},                // ARABIC LETTER MARK
    {0x200E, 0x200F, Shown::kNot},                // LEFT-TO-RIGHT and RIGHT-TO-LEFT MARK
    {0x2028, 0x2029, Shown::kAsReplacement},      // LINE and PARAGRAPH SEPARATOR
    {0x202A, 0x202E, Shown::kNot},                // embeddings, POP, overrides
    {0x2066, 0x2069, Shown::kNot},                // isolates and POP DIRECTIONAL ISOLATE
};

constexpr char32_t kReplacementCharacter = 0xFFFD;

// What the cell shows for `c`: itself, its stand-in, or nothing.
std::optional<char32_t> ShownAs(char32_t c) {
  const auto rule = std::ranges::find_if(
      kCellRules, [c](const CellRule& r) { return c >= r.first && c <= r.last; });
  if (rule == std::end(kCellRules)) return c;
  switch (rule->shown) {
    case Shown::kAsPicture:
      return rule->first_picture + (c - rule->first);
    case Shown::kAsReplacement:
      return kReplacementCharacter;
    case Shown::kNot:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string CellTextUtf8(std::string_view bytes) {
  std::u32string shown;
  for (const char32_t c : TextCodePoints(bytes))
    if (const std::optional<char32_t> stand_in = ShownAs(c)) shown.push_back(*stand_in);
  return EncodeUtf8(shown);
}
