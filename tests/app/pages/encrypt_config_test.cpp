// The encryption rows: the template's six rows, each window's own copy of them, and the template
// made the scratch rows by the first copy.
#include <gtest/gtest.h>

#include <string>

#include "model/rows/row_text.h"
#include "pages/encrypt_config.h"

namespace {

// First in the file: the scratch rows exist only from the first construction on.
TEST(EncryptConfig, TheFirstConstructionMakesTheTemplateTheScratchRowsEmptied) {
  ASSERT_EQ(static_encrypt_config, nullptr) << "no EncryptConfig was built before";
  StoreRowBytes(encrypt_empty_config[2], "left over");
  const EncryptConfig first;
  EXPECT_EQ(static_encrypt_config, encrypt_empty_config.data());
  for (const quor_config& row : encrypt_empty_config) EXPECT_EQ(RowValue(row), "");
  // Later constructions leave the scratch rows alone.
  StoreRowBytes(encrypt_empty_config[2], "a compared display");
  const EncryptConfig second;
  EXPECT_EQ(static_encrypt_config, encrypt_empty_config.data());
  EXPECT_EQ(RowValue(encrypt_empty_config[2]), "a compared display");
}

TEST(EncryptConfig, EachCopyHoldsTheSixRowsInOrderWithItsOwnEmptyBuffers) {
  const struct {
    const char* section;
    const char* key;
  } expected[kEncryptConfigSize] = {
      {"hardware", "enable encryption"}, {"encryption", "transmit key"},
      {"encryption", "encryption key 1"}, {"encryption", "encryption key 2"},
      {"encryption", "encryption key 3"}, {"encryption", "encryption key 4"},
  };
  EncryptConfig first;
  EncryptConfig second;
  StoreRowBytes(first.ConfigArray()[3], "0x0123456789");
  for (int i = 0; i < kEncryptConfigSize; ++i) {
    SCOPED_TRACE(i);
    const quor_config& row = second.ConfigArray()[i];
    EXPECT_STREQ(row.interface, "lan0");
    EXPECT_STREQ(row.section, expected[i].section);
    EXPECT_STREQ(row.key, expected[i].key);
    EXPECT_STREQ(row.qualifier, "");
    EXPECT_NE(row.qualifier, first.ConfigArray()[i].qualifier);
    EXPECT_NE(row.qualifier, encrypt_empty_config[i].qualifier);
    EXPECT_EQ(RowValue(row), "");
  }
  EXPECT_EQ(RowValue(first.ConfigArray()[3]), "0x0123456789");
  EXPECT_NE(first.ConfigArray(), second.ConfigArray());
}

}  // namespace
