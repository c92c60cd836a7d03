// Device bytes as text: strict UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF, no
// lead byte C0, C1 or F5 to FF), tried at each limit and beside it; any other bytes one
// character per byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "model/text/utf8_text.h"

namespace {

using namespace std::string_view_literals;

// code_points is empty when the bytes are not strict UTF-8; DecodeUtf8 must then return no value,
// and the text functions fall back to one character per byte.
struct Utf8Case {
  const char* what;
  std::string_view bytes;
  std::optional<std::u32string> code_points;  // none: not UTF-8
};

// Cases sit on each limit of the encoding and one step past it: the first and last code point of
// each length, the overlong form just below each length's first value, the surrogates D800 to DFFF
// that only lead ED can reach, and U+10FFFF against U+110000. Noncharacters such as U+FFFE are
// accepted, and NUL counts as an ordinary character.
const Utf8Case kUtf8Cases[] = {
    {"empty", ""sv, U""},
    {"ASCII", "Bay 7"sv, U"Bay 7"},
    {"NUL inside", "a\0b"sv, std::u32string(U"a\0b", 3)},
    {"last one-byte form U+007F", "\x7f"sv, U"\x7f"},
    {"lone continuation 80", "\x80"sv, std::nullopt},
    {"lone continuation BF", "\xbf"sv, std::nullopt},
    {"lead C0: overlong U+0000", "\xc0\x80"sv, std::nullopt},
    {"lead C1: overlong U+007F", "\xc1\xbf"sv, std::nullopt},
    {"first two-byte form U+0080", "\xc2\x80"sv, U"\u0080"},
    {"e acute", "Caf\xc3\xa9"sv, U"Caf\u00e9"},
    {"last two-byte form U+07FF", "\xdf\xbf"sv, U"\u07ff"},
    {"overlong U+07FF in three bytes", "\xe0\x9f\xbf"sv, std::nullopt},
    {"first three-byte form U+0800", "\xe0\xa0\x80"sv, U"\u0800"},
    {"last before ED: U+CFFF", "\xec\xbf\xbf"sv, U"\ucfff"},
    {"first after ED: U+D000", "\xed\x80\x80"sv, U"\ud000"},
    {"last before the surrogates U+D7FF", "\xed\x9f\xbf"sv, U"\ud7ff"},
    {"first surrogate U+D800", "\xed\xa0\x80"sv, std::nullopt},
    {"last surrogate U+DFFF", "\xed\xbf\xbf"sv, std::nullopt},
    {"a surrogate pair encoded one by one", "\xed\xa0\xbd\xed\xb8\x80"sv, std::nullopt},
    {"first after the surrogates U+E000", "\xee\x80\x80"sv, U"\ue000"},
    {"noncharacter U+FFFE", "\xef\xbf\xbe"sv, U"\ufffe"},
    {"last three-byte form U+FFFF", "\xef\xbf\xbf"sv, U"\uffff"},
    {"overlong U+FFFF in four bytes", "\xf0\x8f\xbf\xbf"sv, std::nullopt},
    {"first four-byte form U+10000", "\xf0\x90\x80\x80"sv, U"\U00010000"},
    {"U+FFFFF", "\xf3\xbf\xbf\xbf"sv, U"\U000fffff"},
    {"last code point U+10FFFF", "\xf4\x8f\xbf\xbf"sv, U"\U0010ffff"},
    {"past the last: U+110000", "\xf4\x90\x80\x80"sv, std::nullopt},
    {"lead F5", "\xf5\x80\x80\x80"sv, std::nullopt},
    {"lead FE", "\xfe"sv, std::nullopt},
    {"lead FF", "\xff"sv, std::nullopt},
    {"cut two-byte form", "ab\xc2"sv, std::nullopt},
    {"cut three-byte form", "\xe0\xa0"sv, std::nullopt},
    {"cut four-byte form", "\xf0\x90\x80"sv, std::nullopt},
    {"ASCII where a continuation belongs", "\xc2\x41"sv, std::nullopt},
    {"a lead where a continuation belongs", "\xe1\x80\xc2\x80"sv, std::nullopt},
    {"Latin-1 text", "\xe9t\xe9"sv, std::nullopt},
};

// Every accepted case must also encode back to exactly its input. This holds because each accepted
// form is the shortest one, so decoding and encoding are inverse on them. Rejected cases are not
// encoded.
TEST(Utf8Text, DecodesExactlyTheStrictFormsAndEncodesThemBack) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.code_points);
    if (c.code_points) {
      EXPECT_EQ(EncodeUtf8(*c.code_points), c.bytes);
    }
  }
}

// For strict UTF-8 the text is the decoded code points and TextUtf8 returns the input unchanged.
// Otherwise each byte, read as unsigned, becomes one code point, so E9 gives U+00E9 rather than a
// negative value from a signed char.
TEST(Utf8Text, UtfEightIsKeptAndAnythingElseIsOneCharacterPerByte) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.what);
    const std::u32string text = TextCodePoints(c.bytes);
    if (c.code_points) {
      EXPECT_EQ(text, *c.code_points);
      EXPECT_EQ(TextUtf8(c.bytes), c.bytes);
      continue;
    }
    // ASSERT ends the whole test on a length mismatch, so the loop never indexes past the shorter
    // string.
    ASSERT_EQ(text.size(), c.bytes.size());
    for (std::size_t i = 0; i < text.size(); ++i)
      EXPECT_EQ(text[i], static_cast<unsigned char>(c.bytes[i])) << "byte " << i;
  }
}

// A rejected byte string is re-encoded as the UTF-8 of the same-numbered code points. Bytes 80 to
// BF become C2 followed by the byte, and C0 to FF become C3 followed by the byte minus 40, e.g. E9
// → C3 A9, C0 → C3 80, FF → C3 BF.
TEST(Utf8Text, TheFallbackIsTheUtf8OfIsoLatinOne) {
  EXPECT_EQ(TextUtf8("\xe9t\xe9"), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(TextUtf8("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xc2\x80");
  EXPECT_EQ(TextUtf8("\xc0\x80"), "\xc3\x80\xc2\x80");
  EXPECT_EQ(TextUtf8("\xff"), "\xc3\xbf");
}

}  // namespace
