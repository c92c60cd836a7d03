// Row values between the device's bytes and a field's characters: every byte travels to the
// display and back unchanged, texts are cut to what the buffers hold, and a character without a
// byte of its own is never stored.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/rows/row_text.h"

namespace {

// Bytes 1 to 255 are stored in order, so position i of the shown text must hold character code i +
// 1: each byte is shown as the character of the same number, as in ISO-8859-1, and StoreRowChars
// maps that character back to the byte.
TEST(RowText, EveryByteFromOneTo255ComesBackUnchangedThroughTheCharactersShown) {
  std::string all_bytes;
  for (int byte = 1; byte <= 255; ++byte) all_bytes.push_back(static_cast<char>(byte));
  quor_config row;
  StoreRowBytes(row, all_bytes);
  ASSERT_EQ(RowValue(row), all_bytes);

  const std::wstring shown = RowValueChars(row);
  ASSERT_EQ(shown.size(), 255u) << "one character per byte";
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(static_cast<int>(shown[i]), static_cast<int>(i + 1));

  quor_config stored_back;
  ASSERT_TRUE(StoreRowChars(stored_back, shown));
  EXPECT_EQ(RowValue(stored_back), all_bytes);
}

// The same mapping on an ordinary word: the single byte E9 is shown as U+00E9 and goes back as one
// byte.
TEST(RowText, ALatinOneValueKeepsItsBytes) {
  quor_config row;
  StoreRowBytes(row, "Caf\xe9");
  EXPECT_EQ(RowValueChars(row), L"Caf\u00e9");
  quor_config back;
  ASSERT_TRUE(StoreRowChars(back, RowValueChars(row)));
  EXPECT_EQ(RowValue(back), "Caf\xe9") << "not the two bytes of UTF-8";
}

// The value is filled with 'x' first so that leftover bytes or a missing terminator would show. In
// the last case 254 'a' leave room for one é only, so the store still succeeds and cuts after the
// first é.
TEST(RowText, StoredValuesKeepAtMost255Bytes) {
  const struct {
    const char* what;
    std::wstring text;
    std::string stored;
  } cases[] = {
      {"short", L"10.0.0.5", "10.0.0.5"},
      {"exactly 255", std::wstring(255, L'a'), std::string(255, 'a')},
      {"cut to 255", std::wstring(300, L'a'), std::string(255, 'a')},
      {"one byte per character at the end", std::wstring(254, L'a') + L"\u00e9\u00e9",
       std::string(254, 'a') + "\xe9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quor_config row;
    row.value.fill('x');
    ASSERT_TRUE(StoreRowChars(row, c.text));
    EXPECT_EQ(std::string(RowValue(row)), c.stored);
  }
}

// U+20AC and U+0100 lie above 255 and the third text holds U+0000. Each whole text is expected to
// be refused: StoreRowChars returns false and keeps "before", and CharsToBytes returns no value.
TEST(RowText, ACharacterWithoutAByteOfItsOwnLeavesTheRowAsItWas) {
  for (const std::wstring& text : {std::wstring(L"\u20ac 5"), std::wstring(L"a\u0100"),
                                  std::wstring(L"a\0b", 3)}) {
    quor_config row;
    StoreRowBytes(row, "before");
    EXPECT_FALSE(StoreRowChars(row, text));
    EXPECT_EQ(RowValue(row), "before");
    EXPECT_FALSE(CharsToBytes(text).has_value());
  }
}

// With no zero byte in the buffer, RowValue stops at the buffer's end, giving exactly value.size()
// characters.
TEST(RowText, AnUnterminatedBufferIsReadToItsEndOnly) {
  quor_config row;
  row.value.fill('7');
  EXPECT_EQ(RowValue(row).size(), row.value.size());
}

// StoreBytes keeps the last byte of a 13-byte buffer for the terminator, so a 15-character source
// is cut to 12.
TEST(RowText, AShortBufferKeepsItsTerminator) {
  std::array<char, 13> password;
  password.fill('x');
  StoreBytes(password, "abcdefghijklmno");
  EXPECT_STREQ(password.data(), "abcdefghijkl");
}

}  // namespace
