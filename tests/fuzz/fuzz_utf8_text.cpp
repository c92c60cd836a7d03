// Any bytes as a device text and as a cell of the device list, judged by GLib, whose checks the
// toolkit's text fields and drawing make: the text is valid UTF-8; it is the bytes themselves
// exactly when GLib takes them as UTF-8, and otherwise what GLib makes of them as ISO 8859-1;
// decoding it and encoding it again gives back its bytes. The cell's text is valid UTF-8 and holds
// no control character and no line or paragraph separator, by GLib's character tables, and no
// bidirectional formatting character (Unicode's Bidi_Control set); it is the text's characters in
// their order with each control shown as its picture (C0 and DEL) or as U+FFFD (C1, and the line
// and paragraph separators), and the bidirectional formatting characters left out.
#include <glib.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/text/cell_text.h"
#include "model/text/utf8_text.h"

namespace {

// g_utf8_validate refuses any NUL within the length it is given, though U+0000 is UTF-8: each
// piece between NULs is checked on its own.
bool GlibTakesAsUtf8(std::string_view bytes) {
  for (std::size_t start = 0;;) {
    const std::size_t nul = bytes.find('\0', start);
    const std::string_view piece =
        bytes.substr(start, nul == std::string_view::npos ? nul : nul - start);
    if (!g_utf8_validate(piece.data(), static_cast<gssize>(piece.size()), nullptr)) return false;
    if (nul == std::string_view::npos) return true;
    start = nul + 1;
  }
}

std::string GlibFromLatinOne(std::string_view bytes) {
  gsize written = 0;
  gchar* converted = g_convert(bytes.data(), static_cast<gssize>(bytes.size()), "UTF-8",
                               "ISO-8859-1", nullptr, &written, nullptr);
  if (!converted) __builtin_trap();  // every byte is an ISO 8859-1 character
  std::string text(converted, written);
  g_free(converted);
  return text;
}

// Unicode's Bidi_Control characters (PropList.txt): ALM; LRM and RLM; LRE, RLE, PDF, LRO and
// RLO; LRI, RLI, FSI and PDI.
bool IsBidiControl(gunichar c) {
  static constexpr gunichar kBidiControls[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                               0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};
  return std::find(std::begin(kBidiControls), std::end(kBidiControls), c) !=
         std::end(kBidiControls);
}

// A NUL is a control character too, so one check of the whole text serves.
bool FitsOneLineOfACell(const std::string& cell) {
  if (!g_utf8_validate(cell.data(), static_cast<gssize>(cell.size()), nullptr)) return false;
  for (const char* c = cell.data(); c != cell.data() + cell.size(); c = g_utf8_next_char(c)) {
    const gunichar character = g_utf8_get_char(c);
    const GUnicodeType type = g_unichar_type(character);
    if (type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
        type == G_UNICODE_PARAGRAPH_SEPARATOR || IsBidiControl(character))
      return false;
  }
  return true;
}

void AppendUtf8(std::string& text, gunichar c) {
  char bytes[6];
  text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
}

// The cell of the text shown, its characters as GLib reads them (a NUL among them).
std::string ExpectedCell(const std::string& text) {
  std::string cell;
  for (const char* c = text.data(); c != text.data() + text.size(); c = g_utf8_next_char(c)) {
    const gunichar character = g_utf8_get_char(c);
    const GUnicodeType type = g_unichar_type(character);
    if (IsBidiControl(character)) continue;
    if (type == G_UNICODE_CONTROL && (character < 0x20 || character == 0x7F))
      AppendUtf8(cell, character == 0x7F ? 0x2421 : 0x2400 + character);  // the pictures
    else if (type == G_UNICODE_CONTROL || type == G_UNICODE_LINE_SEPARATOR ||
             type == G_UNICODE_PARAGRAPH_SEPARATOR)
      AppendUtf8(cell, 0xFFFD);
    else
      AppendUtf8(cell, character);
  }
  return cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = TextUtf8(bytes);
  if (!GlibTakesAsUtf8(text)) __builtin_trap();
  const bool utf8 = GlibTakesAsUtf8(bytes);
  if (utf8 != DecodeUtf8(bytes).has_value()) __builtin_trap();
  const std::string shown = utf8 ? std::string(bytes) : GlibFromLatinOne(bytes);
  if (text != shown) __builtin_trap();
  const std::optional<std::u32string> decoded = DecodeUtf8(text);
  if (!decoded || EncodeUtf8(*decoded) != text) __builtin_trap();
  const std::string cell = CellTextUtf8(bytes);
  if (!FitsOneLineOfACell(cell)) __builtin_trap();
  if (cell != ExpectedCell(shown)) __builtin_trap();
  return 0;
}
