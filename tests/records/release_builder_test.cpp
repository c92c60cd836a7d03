// The fixture builder against hand-written bytes, so that the other tests stand on known files.
#include "release_support.h"

namespace release_test {
namespace {

TEST(ReleaseBuilder, SmallestReleaseByteForByte) {
  release_fixture::Release release;
  release.entries = {{5, Boot(), {}, std::nullopt, std::nullopt}};
  // clang-format off
  const Bytes expected = {
      'K', 'V', 'Q', 'Z', 'r', 'm', 'u', 'f', 'K', 'v', 'Q', 'z', 'R', 'M', 'U', '2',
      0x00, 0x00, 0x00, 0x4E,                          // length 78
      0xB3, 0x56, 0xB1, 0x08,                          // checksum, worked out below
      0x01, 0x02, 0x00, 0x00, 0x88, 0x02, 0x98, 0x00,  // SW_COMP, SW_COMP_RMU_FILE, MAIN_NONE,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 1.0
      0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00,  // root: nothing, no gate, no children
      0x00, 0x01,                                      // one entry
      0x00, 0x05, 0x00, 0x00,                          // entry word 5, zero word
      0x01, 0x02, 0x00, 0x00, 0x18, 0x00, 0x28, 0x00,  // SW_COMP, SW_COMP_302_BOOT, BOOT_NONE,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 1.0
      0x00, 0x00, 0x00, 0x4E, 0x00, 0x00, 0x00, 0x00,  // offset 78, length 0
  };
  // clang-format on
  // The 13 words from offset 24 (the last two bytes are a tail): 01020000 88029800 00010000
  // 00000000 | 00000000 02020000 | 00010005 00000102 00001800 28000001 00000000 00000000
  // 004E0000, summing to B356B108.
  EXPECT_EQ(release_fixture::Build(release), expected);
}

TEST(ReleaseBuilder, RecordByteForByte) {
  const Bytes wire = release_fixture::EncodeRecord({0x100, {1, 2, 3, 4, 5}, 0});
  ASSERT_EQ(wire.size(), MREC_SIZE);
  const Bytes head = {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x05, 1, 2, 3, 4, 5, 0};
  EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 14), head);
  // 0x100 + 5 + 0x01020304 + 0x05000000.
  const Bytes checksum = {0x06, 0x02, 0x04, 0x09};  // 0x06020409
  EXPECT_EQ(Bytes(wire.end() - 4, wire.end()), checksum);
}

}  // namespace
}  // namespace release_test
