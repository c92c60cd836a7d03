// Component records: value names, comparison, wire order and reading and writing one record.
#include "records/component.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

// Tests component records: the name table, name/value lookups with their printed misses,
// comparison on type-dependent fields, the 16-byte big-endian wire form, printing, and reading and
// writing one record through a pipe. StdoutOf captures standard output around a call, so lookup
// misses and prints are checked as exact text. Hw, Pr and Sw build records of the three known
// types with fixed fields and vary only their arguments. The ComponentFile fixture gives each file
// test a fresh pipe, and CloseWriter must run before the last reads so the reader sees end of file
// instead of blocking.
std::string StdoutOf(auto&& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

// The table ends with a row whose name is null and whose value is 0; the nested loop checks every
// pair of the 40 rows, so a duplicated value or name fails with both indexes printed.
TEST(ComponentNames, TableHoldsFortyUniqueRowsAndTerminator) {
  int rows = 0;
  while (comp_value_names[rows].name != nullptr) ++rows;
  EXPECT_EQ(rows, 40);
  EXPECT_EQ(comp_value_names[40].value, 0);
  EXPECT_STREQ(comp_value_names[0].name, "HW_COMP_JXT");
  EXPECT_STREQ(comp_value_names[39].name, "COMP_UNSET");
  for (int i = 0; i < rows; ++i)
    for (int j = i + 1; j < rows; ++j) {
      EXPECT_NE(comp_value_names[i].value, comp_value_names[j].value) << i << " " << j;
      EXPECT_STRNE(comp_value_names[i].name, comp_value_names[j].name);
    }
}

TEST(ComponentNames, NameToValue) {
  struct Case {
    const char* name;
    int value;
    const char* printed;
  } cases[] = {
      {"PR_VEND_TORWEND", 0x9000, ""},
      {"COMP_ANY", 0xF000, ""},
      {"PR_OPTN_HIDESERIAL", 0x0008, ""},
      {"pr_vend_torwend", 0, "Could not find value for [pr_vend_torwend].\n"},
      {"", 0, "Could not find value for [].\n"},
  };
  for (const Case& c : cases) {
    int got = -1;
    // got starts at -1 so that a lookup returning 0 on a miss is still told apart from one that
    // was never run; the lowercase case shows that matching is case-sensitive.
    EXPECT_EQ(StdoutOf([&] { got = comp_str_to_val(c.name); }), c.printed) << c.name;
    EXPECT_EQ(got, c.value) << c.name;
  }
}

TEST(ComponentNames, ValueToName) {
  struct Case {
    int value;
    const char* name;
    const char* printed;
  } cases[] = {
      {0x3007, "HW_STUF_UNSET_FLASH", ""},
      {0xFFFF, "COMP_UNSET", ""},
      {0x0001, "PR_OPTN_ENCAPS", ""},
      {5, nullptr, "Could not find string for (5).\n"},
      {0, nullptr, "Could not find string for (0).\n"},
      {9, nullptr, "Could not find string for (9).\n"},  // two option bits have no name
      {-1, nullptr, "Could not find string for (-1).\n"},
  };
  for (const Case& c : cases) {
    // The non-null placeholder makes a returned null visible, since misses must yield null and
    // print a line.
    const char* got = "unset";
    EXPECT_EQ(StdoutOf([&] { got = comp_val_to_str(c.value); }), c.printed) << c.value;
    if (c.name == nullptr)
      EXPECT_EQ(got, nullptr) << c.value;
    else
      EXPECT_STREQ(got, c.name);
  }
}

// Members go in wire order: type, second_word, three named words, word10, then the 32-bit serial
// in the last place.
component Hw(std::uint32_t serial) {
  return {HW_COMP, 0, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, 0, serial};
}
component Pr(std::uint16_t vendor) {
  return {PR_COMP, 0, PR_COMP_STATION_ADAP, vendor, PR_OPTN_NONE, 0, 0};
}
component Sw(std::uint16_t major, std::uint16_t minor) {
  return {SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, major, minor, 0};
}

// comp_compare_comp returns 1 on a counted difference and 0 otherwise: hardware ignores the serial
// and word10, products ignore word10 and word12, software counts major and minor but not
// second_word or word12, and any other type compares equal even when every field differs.
TEST(ComponentCompare, FieldsThatCount) {
  component sw_other_word = Sw(2, 31);
  sw_other_word.word12 = 77;
  sw_other_word.second_word = 3;
  component hw_reserved = Hw(1);
  hw_reserved.word10 = 9;
  component pr_unnamed = Pr(PR_VEND_TORWEND);
  pr_unnamed.word10 = 1;
  pr_unnamed.word12 = 0x10002;
  component same_bytes_other_type = Hw(0);
  same_bytes_other_type.type = PR_COMP;
  component type5_a{5, 0, 1, 2, 3, 4, 5};
  component type5_b{5, 9, 8, 7, 6, 5, 4};

  struct Case {
    const char* what;
    component a, b;
    int expected;
  } cases[] = {
      {"hardware differing only in serial", Hw(1), Hw(2), 0},
      {"hardware differing in the reserved word", Hw(1), hw_reserved, 0},
      {"hardware and product with equal bytes", Hw(0), same_bytes_other_type, 1},
      {"product of another vendor", Pr(PR_VEND_TORWEND), Pr(PR_VEND_VASKEL), 1},
      {"product differing in unnamed words", Pr(PR_VEND_TORWEND), pr_unnamed, 0},
      {"software differing in minor", Sw(2, 31), Sw(2, 30), 1},
      {"software differing in major", Sw(2, 31), Sw(3, 31), 1},
      {"software differing in second and unnamed words", Sw(2, 31), sw_other_word, 0},
      {"other types never differ", type5_a, type5_b, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(comp_compare_comp(c.a, c.b), c.expected) << c.what;
}

// Each field is written most significant byte first: serial 0x01020304 becomes bytes 12 to 15 as
// 01 02 03 04, and second_word 0xABCD becomes bytes 2 and 3.
TEST(ComponentWire, LayoutIsBigEndianWithOneSerialField) {
  component hw = Hw(0x01020304);
  hw.second_word = 0xABCD;
  hw.word10 = 0x0506;
  const comp_wire expected = {0x01, 0x00, 0xAB, 0xCD, 0x10, 0x01, 0x20, 0x02,
                              0x30, 0x01, 0x05, 0x06, 0x01, 0x02, 0x03, 0x04};
  EXPECT_EQ(comp_hton_comp(hw), expected);
  EXPECT_EQ(comp_ntoh_comp(expected), hw);
  EXPECT_EQ(comp_ntoh_comp(expected).hw_serial(), 0x01020304u);

  // Bytes 6 and 7 give vendor 0x9000, which is PR_VEND_TORWEND by the name table.
  const comp_wire product = {0x01, 0x01, 0x00, 0x00, 0x80, 0x00, 0x90, 0x00,
                             0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  const component pr = comp_ntoh_comp(product);
  EXPECT_EQ(pr.type, PR_COMP);
  EXPECT_EQ(pr.product(), PR_COMP_STATION_ADAP);
  EXPECT_EQ(pr.vendor(), PR_VEND_TORWEND);
  EXPECT_EQ(pr.options(), PR_OPTN_NONE);
}

// A record of unknown type 5 keeps its 12 payload bytes unchanged through both conversions.
TEST(ComponentWire, RoundTripKeepsEveryTypeAndUnknownPayload) {
  const comp_wire unknown = {0x00, 0x05, 0x12, 0x34, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const component c = comp_ntoh_comp(unknown);
  EXPECT_EQ(c.type, 5);
  EXPECT_EQ(c.second_word, 0x1234);
  EXPECT_EQ(comp_hton_comp(c), unknown);
  // Boundary values check that no field is narrowed: the largest 32-bit serial and major 65535.
  for (const component& host : {Hw(0xFFFFFFFF), Pr(PR_VEND_QJ), Sw(65535, 1)})
    EXPECT_EQ(comp_ntoh_comp(comp_hton_comp(host)), host);
}

// An option word with no name prints the lookup miss first and then falls back to hex; an unknown
// type prints one error line without the prefix.
TEST(ComponentPrint, Lines) {
  const component hw = Hw(4000000000u);
  const component pr = Pr(PR_VEND_TORWEND);
  const component sw = Sw(2, 31);
  component odd_options = Pr(PR_VEND_TORWEND);
  odd_options.word8 = 9;
  const component type7{7, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(StdoutOf([] { comp_print_comp("  ", nullptr); }), "  COMP_NULL\n");
  EXPECT_EQ(StdoutOf([&] { comp_print_comp("> ", &hw); }),
            "> HW_COMP, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, S/N 4000000000\n");
  EXPECT_EQ(StdoutOf([&] { comp_print_comp("", &pr); }),
            "PR_COMP, PR_COMP_STATION_ADAP, PR_VEND_TORWEND, PR_OPTN_NONE\n");
  EXPECT_EQ(StdoutOf([&] { comp_print_comp("x", &sw); }),
            "xSW_COMP, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2.31\n");
  EXPECT_EQ(StdoutOf([&] { comp_print_comp("", &odd_options); }),
            "Could not find string for (9).\n"
            "PR_COMP, PR_COMP_STATION_ADAP, PR_VEND_TORWEND, 0x0009\n");
  EXPECT_EQ(StdoutOf([&] { comp_print_comp("> ", &type7); }), "Invalid Component Type (7)\n");
}

class ComponentFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  void TearDown() override {
    if (fds_[0] >= 0) close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  void CloseWriter() {
    close(fds_[1]);
    fds_[1] = -1;
  }
  int fds_[2] = {-1, -1};
};

TEST_F(ComponentFile, WriteThenReadGivesTheRecordAndWireBytes) {
  const component sw = Sw(2, 31);
  // comp_write_comp returns the byte count, 16 for one record.
  EXPECT_EQ(comp_write_comp(fds_[1], sw), 16);
  CloseWriter();
  std::array<std::uint8_t, 16> raw{};
  ASSERT_EQ(read(fds_[0], raw.data(), raw.size()), 16);
  EXPECT_EQ(raw, comp_hton_comp(sw));
  // The first two bytes hold the record type, here 0x0102 for software.
  EXPECT_EQ(raw[0], 0x01);
  EXPECT_EQ(raw[1], 0x02);
}

TEST_F(ComponentFile, ReadsHostOrderAndRefusesShortRecord) {
  const comp_wire wire = comp_hton_comp(Hw(7));
  ASSERT_EQ(write(fds_[1], wire.data(), wire.size()), 16);
  // Only 15 bytes of the second record are written, so the second read meets a short record; the
  // third read meets end of file, and neither may yield a value.
  ASSERT_EQ(write(fds_[1], wire.data(), 15), 15);
  CloseWriter();
  const std::optional<component> first = comp_read_comp(fds_[0]);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first, Hw(7));
  EXPECT_FALSE(comp_read_comp(fds_[0]).has_value());
  EXPECT_FALSE(comp_read_comp(fds_[0]).has_value());
}

}  // namespace
