// Template tables made into a window's rows and into the scratch rows that windows share.
#include <gtest/gtest.h>

#include <array>

#include "model/rows/row_tables.h"
#include "model/rows/row_text.h"

namespace {

constexpr quor_config Row(const char* section, const char* key) {
  return {.interface = "lan0", .section = section, .qualifier = "", .key = key, .value = {}};
}

// MakeScratchRows is expected to hand back the table's own storage and empty every value in place
// while leaving keys such as "two" untouched; the values are filled first so that emptying them is
// visible.
TEST(RowTables, TheTemplateBecomesTheScratchRowsWithItsValuesEmptied) {
  std::array<quor_config, 2> table = {Row("hardware", "one"), Row("ip", "two")};
  StoreRowBytes(table[0], "left over");
  StoreRowBytes(table[1], "left over");
  EXPECT_EQ(MakeScratchRows(table), table.data());
  for (const quor_config& row : table) EXPECT_EQ(RowValue(row), "");
  EXPECT_STREQ(table[1].key, "two");
}

// CopyTemplateRows is expected to point each copied row's qualifier at the buffer of the same
// index in qualifiers and make that buffer an empty string. The buffers are first filled with 'q'
// and the first target value with "old", so a copy that skipped either step would fail.
TEST(RowTables, EachCopiedRowHasItsOwnEmptyQualifierAndAnEmptyValue) {
  std::array<quor_config, 2> table = {Row("hardware", "one"), Row("ip", "two")};
  StoreRowBytes(table[1], "a scratch value");
  std::array<quor_config, 2> rows;
  StoreRowBytes(rows[0], "old");
  std::array<QualifierBuffer, 2> qualifiers;
  qualifiers[0].fill('q');
  qualifiers[1].fill('q');
  CopyTemplateRows(table, rows, qualifiers);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].interface, table[i].interface);
    EXPECT_EQ(rows[i].section, table[i].section);
    EXPECT_EQ(rows[i].key, table[i].key);
    EXPECT_EQ(rows[i].qualifier, qualifiers[i].data());
    EXPECT_STREQ(rows[i].qualifier, "");
    EXPECT_EQ(RowValue(rows[i]), "");
  }
  EXPECT_EQ(RowValue(table[1]), "a scratch value") << "the template is left as it was";
}

}  // namespace
