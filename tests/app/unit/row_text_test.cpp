// Texts into and out of the rows' fixed buffers: cut to what they hold, never half a character,
// never read past an unterminated buffer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "row_text.h"

namespace {

TEST(RowText, StoredValuesKeepAtMost255BytesAndWholeCharacters) {
  const struct {
    const char* what;
    wxString text;
    std::string stored;
  } cases[] = {
      {"short", "10.0.0.5", "10.0.0.5"},
      {"exactly 255", wxString('a', 255), std::string(255, 'a')},
      {"cut to 255", wxString('a', 300), std::string(255, 'a')},
      // The two bytes of the last character would end at 256: the character goes entirely.
      {"no half character", wxString('a', 254) + wxString::FromUTF8("\xc3\xa9"), std::string(254, 'a')},
      {"whole character at the end", wxString('a', 253) + wxString::FromUTF8("\xc3\xa9"),
       std::string(253, 'a') + "\xc3\xa9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quor_config row;
    row.value.fill('x');
    StoreRowValue(row, c.text);
    EXPECT_EQ(std::string(RowValue(row)), c.stored);
    EXPECT_EQ(RowValueText(row), wxString::FromUTF8(c.stored.data(), c.stored.size()));
  }
}

TEST(RowText, AnUnterminatedBufferIsReadToItsEndOnly) {
  quor_config row;
  row.value.fill('7');
  EXPECT_EQ(RowValue(row).size(), row.value.size());
}

TEST(RowText, AShortBufferKeepsItsTerminator) {
  std::array<char, 13> password;
  password.fill('x');
  StoreText(password, "abcdefghijklmno");
  EXPECT_STREQ(password.data(), "abcdefghijkl");
}

}  // namespace
