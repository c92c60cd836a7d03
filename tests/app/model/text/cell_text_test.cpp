// The device list's cells: control characters shown as visible stand-ins, bidirectional
// formatting left out, everything else as the device text shows it; each class tried beside its
// neighbours, which stay.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/text/cell_text.h"

namespace {

using namespace std::string_view_literals;

// C0 controls are mapped to U+2400 plus their code, so tab 09 becomes U+2409 and unit separator 1F
// becomes U+241F, and DEL becomes U+2421. C1 controls and the line and paragraph separators become
// U+FFFD. Embedding, override, isolate and mark characters are dropped, while their neighbours in
// the code tables stay. Bytes that are not strict UTF-8 are first read one character per byte, so
// 85 becomes a C1 control and E9 stays é.
TEST(CellText, ControlsAreShownAsStandInsAndBidirectionalFormattingIsLeftOut) {
  const struct {
    const char* what;
    std::string_view bytes;
    const char* shown;  // UTF-8
  } cases[] = {
      {"plain text", "Front desk"sv, "Front desk"},
      {"a tab", "SN\t0005"sv, "SN\u24090005"},
      {"a newline", "Bay\ndoor"sv, "Bay\u240adoor"},
      {"a carriage return and a line feed", "a\r\nb"sv, "a\u240d\u240ab"},
      {"NUL and unit separator, the ends of C0", "\0x\x1f"sv, "\u2400x\u241f"},
      {"blank and tilde beside them stay", " ~"sv, " ~"},
      {"DEL", "a\x7f"sv, "a\u2421"},
      {"C1 in UTF-8, both ends", "\xc2\x80-\xc2\x9f"sv, "\ufffd-\ufffd"},
      {"no-break space after C1 stays", "\xc2\xa0"sv, "\u00a0"},
      {"C1 from Latin-1 bytes", "\x85\xe9"sv, "\ufffd\u00e9"},
      {"line and paragraph separators", "a\u2028b\u2029c"sv, "a\ufffdb\ufffdc"},
      {"the dashes and the narrow no-break space beside them stay", "\u2010\u2027\u202f"sv,
       "\u2010\u2027\u202f"},
      {"a right-to-left override", "\u202eevil"sv, "evil"},
      {"embeddings, pop and overrides", "\u202aa\u202bb\u202cc\u202dd\u202e"sv, "abcd"},
      {"isolates", "\u2066a\u2067b\u2068c\u2069"sv, "abc"},
      {"LRM, RLM and ALM", "\u200ea\u200fb\u061c"sv, "ab"},
      {"zero-width joiner and Arabic letters stay", "\u200d\u061b\u061d\u0627"sv,
       "\u200d\u061b\u061d\u0627"},
      {"word joiner and invisible separator beside the isolates stay", "\u2060\u2063\u206a"sv,
       "\u2060\u2063\u206a"},
      {"a surrogate: one character per byte", "\xed\xa0\x80"sv, "\u00ed\u00a0\ufffd"},
  };
  // In the surrogate case ED A0 80 is rejected as UTF-8, so it becomes U+00ED, U+00A0 and U+0080,
  // and the last of these is C1 and is replaced.
  for (const auto& c : cases) EXPECT_EQ(CellTextUtf8(c.bytes), c.shown) << c.what;
}

}  // namespace
