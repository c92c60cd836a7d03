// Component-info entries and flash records: their layouts, readers, writers and printers.
#include <fcntl.h>
#include <unistd.h>

#include "release_support.h"

namespace release_test {
namespace {

// Entry word 0x0A0B, zero word, SW_COMP_302_MAIN 2.31, offset 0x00001234, length 0x00000C24.
const Bytes kEntry = {0x0A, 0x0B, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x88, 0x01,
                      0x98, 0x00, 0x00, 0x02, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x12, 0x34, 0x00, 0x00, 0x0C, 0x24};
// The value that kEntry encodes, field for field. Reading kEntry must give exactly this value, and
// writing this value must give exactly kEntry.
const rmu_comp_info kEntryValue{0x0A0B, Main(), 0x1234, 0x0C24};

// Runs write on a read-write descriptor to an empty temporary file and returns what the file then
// holds. The bytes are read back from offset 0 with pread, so the position that write leaves
// behind does not matter; at most 4096 bytes come back.
Bytes Written(auto&& write) {
  release_fixture::TempFile temp({});
  fileio::unique_fd fd(::open(temp.path().c_str(), O_RDWR));
  write(fd.get());
  Bytes written(4096);
  // The buffer is cut to the count that pread returns, so an empty file gives an empty result.
  written.resize(static_cast<std::size_t>(pread(fd.get(), written.data(), written.size(), 0)));
  return written;
}

TEST(ReleaseEntry, ReadsHandWrittenLayout) {
  Bytes wire = kEntry;
  // Byte 3 lies in the zero word (bytes 2 and 3), so the read value must still equal kEntryValue.
  wire[3] = 0x77;  // the zero word is skipped, whatever it holds
  release_fixture::TempFile temp(wire);
  fileio::unique_fd fd(temp.OpenForReading());
  EXPECT_EQ(rmu_read_comp_info(fd.get()), kEntryValue);
}

TEST(ReleaseEntry, WritesHandWrittenLayout) {
  int status = -1;
  // The status starts at -1, so the test also fails if the writer never ran; 0 means the entry was
  // written.
  EXPECT_EQ(Written([&](int fd) { status = rmu_write_comp_info(fd, kEntryValue); }), kEntry);
  EXPECT_EQ(status, 0);
}

TEST(ReleaseEntry, ShortEntryIsNone) {
  // One byte short of the 28-byte entry: the reader must give no entry at all rather than a
  // partial one.
  release_fixture::TempFile temp(Bytes(kEntry.begin(), kEntry.end() - 1));
  fileio::unique_fd fd(temp.OpenForReading());
  EXPECT_EQ(rmu_read_comp_info(fd.get()), std::nullopt);
}

TEST(ReleaseEntry, ListReadsItsCount) {
  struct Case {
    const char* what;
    Bytes wire;
    int status;
    std::size_t entries;
  } cases[] = {
      {"none", {0x00, 0x00}, RMU_OK, 0},
      {"two", {0x00, 0x02}, RMU_OK, 2},
      {"three promised, two there", {0x00, 0x03}, RMU_FILE_DAMAGED, 0},
      {"count cut short", {0x00}, RMU_FILE_DAMAGED, 0},
  };
  for (Case& c : cases) {
    // Only the cases with a complete two-byte count get two copies of kEntry appended. So "three
    // promised" finds two entries, and "count cut short" has nothing after its single byte.
    if (c.wire.size() == 2)
      for (int i = 0; i < 2; ++i) c.wire.insert(c.wire.end(), kEntry.begin(), kEntry.end());
    release_fixture::TempFile temp(c.wire);
    fileio::unique_fd fd(temp.OpenForReading());
    // The list starts with three stale entries to show that the reader replaces them. On success
    // it holds exactly the count read; on damage it is left empty.
    std::vector<rmu_comp_info> entries{kEntryValue, kEntryValue, kEntryValue};
    EXPECT_EQ(rmu_read_comp_info_list(fd.get(), entries), c.status) << c.what;
    EXPECT_EQ(entries.size(), c.entries) << c.what;
  }
}

TEST(ReleaseEntry, PrintsComponentThenPlace) {
  EXPECT_EQ(StdoutOf([] { rmu_print_comp_info("  ", kEntryValue); }),
            "  SW_COMP, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2.31\n"
            "  Offset = 0x1234 (4660), Length = 0xc24 (3108)\n");
}

// Address 0x00010400, length 0x00000400, data words 0x00000001 and 0xFFFFFFFF then zeros.
Bytes RecordWire(std::uint32_t address, std::uint32_t checksum) {
  // Bytes 0-3 hold the address big-endian and bytes 4-7 the length 0x400 (only byte 6 set). Data
  // starts at byte 8, so data byte 3 is wire byte 11 and data bytes 4-7 are wire bytes 12-15. The
  // checksum fills bytes 1032-1035.
  Bytes wire(MREC_SIZE, 0);
  for (int i = 0; i < 4; ++i) {
    wire[i] = static_cast<std::uint8_t>(address >> (24 - 8 * i));
    wire[1032 + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
  }
  wire[6] = 0x04;
  wire[11] = 0x01;
  wire[12] = wire[13] = wire[14] = wire[15] = 0xFF;
  return wire;
}

// The same record as RecordWire's bytes, in its in-memory form, with every other data byte zero.
mrec RecordValue(std::uint32_t address, std::uint32_t checksum) {
  mrec rec;
  rec.address = address;
  rec.length = 0x400;
  rec.data[3] = 0x01;
  rec.data[4] = rec.data[5] = rec.data[6] = rec.data[7] = 0xFF;
  rec.checksum = checksum;
  return rec;
}

TEST(ReleaseMrec, WireLayoutAndChecksum) {
  const Bytes wire = RecordWire(0x00010400, 0x00010800);
  const mrec rec = RecordValue(0x00010400, 0x00010800);
  mrec read;
  // Decoding the wire bytes must give the value, and encoding the value must give back the same
  // bytes, which pins both directions to the hand-written layout.
  mrec_from_wire(std::span<const std::uint8_t, MREC_SIZE>(wire.data(), MREC_SIZE), read);
  EXPECT_EQ(read, rec);
  const mrec_wire encoded = mrec_to_wire(rec);
  EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), wire);
  // 0x10400 + 0x400 + 1 + 0xFFFFFFFF, modulo 2^32.
  EXPECT_EQ(mrec_sum(rec), 0x00010800u);
}

TEST(ReleaseMrec, FlushWritesRelativeAddressAndFreshChecksum) {
  mrec rec = RecordValue(0x00010400, 0xDEAD);
  int written = 0;
  // Relative address 0x400: 0x400 + 0x400 + 1 + 0xFFFFFFFF = 0x800.
  const Bytes file = Written([&](int fd) { written = rmu_flush_mrec(fd, rec, 0x00010000); });
  // The stale 0xDEAD is not written: the record goes out with the checksum of its relative form.
  EXPECT_EQ(file, RecordWire(0x400, 0x800));
  // The flush returns the number of bytes written, here one whole record.
  EXPECT_EQ(written, static_cast<int>(MREC_SIZE));
  // After flushing, rec is reset to a default record, ready to collect the next data.
  EXPECT_EQ(rec, mrec{});
}

TEST(ReleaseMrec, FlushDiscardsEarlyRecord) {
  // Address 0xFFFF is one below the base 0x10000. The record is reported on stdout, nothing is
  // written and 0 is returned, yet rec is still reset.
  mrec rec = RecordValue(0x0000FFFF, 0);
  int written = -1;
  Bytes file;
  EXPECT_EQ(StdoutOf([&] {
              file = Written([&](int fd) { written = rmu_flush_mrec(fd, rec, 0x10000); });
            }),
            "Discarding early mrec\n");
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(file.empty());
  EXPECT_EQ(rec, mrec{});
}

TEST(ReleaseMrecDeathTest, FlushEndsTheProcessOnAShortWrite) {
  // Writes to /dev/full fail. The flush then ends the process with status 1 instead of returning,
  // so it runs in a death-test child.
  EXPECT_EXIT(
      {
        fileio::unique_fd full(::open("/dev/full", O_WRONLY));
        mrec rec;
        rmu_flush_mrec(full.get(), rec, 0);
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace release_test
