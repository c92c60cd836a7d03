// Reading an open release file: the component list, selecting a stream and its flash records.
#include "release_support.h"

namespace release_test {
namespace {

using release_fixture::Entry;
using release_fixture::ListGate;
using release_fixture::Release;

// Builds a fixture entry for one component and its records, with the entry word defaulting to 0
// and both optional fields left empty. LastEqualEntryWins passes 7, so its added Main entry
// differs from the first in that word yet still matches Main() on seek.
Entry EntryOf(const component& comp, std::vector<release_fixture::Record> records,
              std::uint16_t entry_word = 0) {
  return {entry_word, comp, std::move(records), std::nullopt, std::nullopt};
}

// Holds one open handle per test. The release is built to bytes and opened in the constructor, and
// the open status is kept so the test can assert on it before using the handle.
struct Opened {
  explicit Opened(const Release& release)
      : status(OpenBytes(release_fixture::Build(release), file)) {}
  // Must stay declared before status. Members are initialised in declaration order, so this
  // unique_ptr already exists when the initialiser of status hands it to OpenBytes to fill.
  std::unique_ptr<rmu_file> file;
  int status;
};

// The root offers the boot block; its gate admits the main firmware for this hardware.
Release TwoComponents() {
  Release release;
  release.tree.comps = {Boot()};
  // The gate names the hardware kind that Hardware() reports. With Device() it admits the child,
  // so Main is listed after Boot.
  release.tree.gate = ListGate{HW_COMP_RQN_REVB, COMP_ANY, {COMP_ANY}};
  release.tree.children = {{0, {Main()}, {}, {}}};
  // Boot has one record and Main has three. Reading Boot reaches 100 at once, while Main steps
  // through 33, 66 and 100.
  release.entries = {EntryOf(Boot(), {Record(0x1000)}),
                     EntryOf(Main(), {Record(0x2000), Record(0x2400), Record(0x2800)})};
  return release;
}

TEST(ReleaseList, ComponentsInWalkOrder) {
  Opened opened(TwoComponents());
  ASSERT_EQ(opened.status, RMU_OK);
  // The list starts as {Product()}, so the checks show it is replaced rather than appended to.
  std::vector<component> list{Product()};
  EXPECT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  EXPECT_EQ(list, (std::vector<component>{Boot(), Main()}));
  EXPECT_NE(opened.file->list_offset, 0);
  // With no device components, the child's gate passes for nothing, and only the root's Boot is
  // listed.
  EXPECT_EQ(RMU_GetCompList(*opened.file, std::vector<component>{}, list), RMU_OK);
  EXPECT_EQ(list, std::vector<component>{Boot()});
}

TEST(ReleaseList, TreeSelectingNothingIsAnEmptyList) {
  // The root has no components and no gate, so nothing is selected and its child is never reached.
  // The call still succeeds and empties the caller's list.
  Release release;
  release.tree.children = {{0, {Main()}, {}, {}}};
  Opened opened(release);
  std::vector<component> list{Product()};
  EXPECT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  EXPECT_TRUE(list.empty());
}

TEST(ReleaseList, HandleWithoutTree) {
  // A default-constructed handle was never opened, so it carries no tree to walk.
  rmu_file not_open;
  std::vector<component> list;
  EXPECT_EQ(RMU_GetCompList(not_open, Device(), list), RMU_NO_TREE);
}

// A root with exactly RMU_MAX_COMP_LIST components is listed in full. One more makes the call fail
// without touching the caller's vector.
TEST(ReleaseList, ThirtyTwoComponentsFitAndThirtyThreeAreRefused) {
  for (const int count : {RMU_MAX_COMP_LIST, RMU_MAX_COMP_LIST + 1}) {
    Release release;
    release.tree.comps.assign(static_cast<std::size_t>(count), Main());
    Opened opened(release);
    ASSERT_EQ(opened.status, RMU_OK);
    std::vector<component> list{Product()};
    const int status = RMU_GetCompList(*opened.file, Device(), list);
    if (count == RMU_MAX_COMP_LIST) {
      EXPECT_EQ(status, RMU_OK);
      EXPECT_EQ(list.size(), static_cast<std::size_t>(count));
    } else {
      EXPECT_NE(status, RMU_OK);
      EXPECT_EQ(list, std::vector<component>{Product()}) << "nothing returned";
    }
  }
}

TEST(ReleaseSeek, NeedsTheListFirst) {
  Opened opened(TwoComponents());
  // Seeking is refused until RMU_GetCompList has succeeded on this handle, even for a component
  // the file holds.
  EXPECT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_NO_LIST);
}

TEST(ReleaseSeek, ComponentInNoEntry) {
  Opened opened(TwoComponents());
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  // Main(2, 32) differs from the file's Main 2.31 only in its minor number, which is enough for no
  // entry to match. The failed seek keeps both entries and selects none.
  EXPECT_EQ(RMU_SeekComp(*opened.file, Main(2, 32)), RMU_COMP_NOT_FOUND);
  EXPECT_EQ(opened.file->entry_count(), 2);
  EXPECT_FALSE(opened.file->selected);
}

TEST(ReleaseSeek, LastEqualEntryWins) {
  Release release = TwoComponents();
  // Seek matches entries, not the list. This second Main entry counts as equal to Main() despite
  // its entry word 7, and the seek selects index 2, the later match. The record read at 0x9000
  // with data 0x50 proves the stream comes from it.
  release.entries.push_back(EntryOf(Main(), {Record(0x9000, 0x50)}, 7));
  // With a Product entry after it, index 2 is the last equal entry rather than simply the last
  // entry of the file.
  release.entries.push_back(EntryOf(Product(), {Record(0xA000)}));
  Opened opened(release);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  EXPECT_EQ(opened.file->selected, 2u);
  mrec rec;
  int percent = 0;
  ASSERT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_OK);
  EXPECT_EQ(rec.address, 0x9000u);
  EXPECT_EQ(rec.data[0], 0x50);
}

struct ReadStep {
  int status;
  int percent;
};

// Reads the selected stream until a call returns something other than RMU_OK or limit calls are
// made, recording each status and percent. Percent is set to -1 before each call, so a step
// showing -1 is one where the call left it unwritten.
std::vector<ReadStep> ReadAll(rmu_file& file, const component& comp, int limit = 8) {
  std::vector<ReadStep> steps;
  mrec rec;
  for (int i = 0; i < limit; ++i) {
    int percent = -1;
    const int status = RMU_ReadFlashData(file, comp, rec, percent);
    steps.push_back({status, percent});
    // The failing step is recorded before the loop stops, so every expected list ends with the
    // status that ended the stream.
    if (status != RMU_OK) break;
  }
  return steps;
}

// Equality and PrintTo let gtest compare vectors of steps and print a mismatch as {status,
// percent}.
bool operator==(const ReadStep& a, const ReadStep& b) {
  return a.status == b.status && a.percent == b.percent;
}
void PrintTo(const ReadStep& s, std::ostream* os) {
  *os << "{" << s.status << ", " << s.percent << "}";
}

TEST(ReleaseRead, PercentsOfAStream) {
  Release release = TwoComponents();
  // Product gets an entry with no records, so seeking it succeeds although Product is not in the
  // list.
  release.entries.push_back(EntryOf(Product(), {}));
  // The first of Main's three records gets its checksum_error field set. Its first read returns 6
  // with percent 33 (one record of three), and ReadAll stops there.
  release.entries[1].records[0].checksum_error = 1;  // first of the main firmware's three
  struct Case {
    const char* what;
    component comp;
    std::vector<ReadStep> expected;
  } cases[] = {
      {"one record", Boot(), {{0, 100}, {18, 100}}},
      {"an altered record has its percent advanced", Main(), {{6, 33}}},
      {"an empty stream ends at once", Product(), {{18, 100}}},
  };
  Opened opened(release);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  // One handle serves every case. Each seek reselects, so Main's stream stopping at its first
  // record has no effect on the Product case.
  for (const Case& c : cases) {
    ASSERT_EQ(RMU_SeekComp(*opened.file, c.comp), RMU_OK) << c.what;
    EXPECT_EQ(ReadAll(*opened.file, c.comp), c.expected) << c.what;
  }
}

TEST(ReleaseRead, ThreeRecordsGive33And66And100ThenTheEnd) {
  Opened opened(TwoComponents());
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  // Percent is the count of records read times 100 over three, truncated, giving 33, 66 and 100.
  // The call after the last record returns 18 and leaves percent at 100.
  EXPECT_EQ(ReadAll(*opened.file, Main()),
            (std::vector<ReadStep>{{0, 33}, {0, 66}, {0, 100}, {18, 100}}));
}

TEST(ReleaseRead, LongStreamAcrossReadAheadBlocks) {
  // Three read-ahead blocks' worth of records plus five, so the stream runs past the third block
  // and the reads cross each block boundary.
  const std::uint32_t count = 3 * RecordReadAhead::BLOCK_SIZE / MREC_SIZE + 5;
  Release release;
  release.tree.comps = {Main()};
  release.entries = {EntryOf(Main(), {})};
  for (std::uint32_t i = 0; i < count; ++i)
    release.entries[0].records.push_back(Record(i * 1024, static_cast<std::uint8_t>(i)));
  Opened opened(release);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  for (std::uint32_t i = 0; i < count; ++i) {
    mrec rec;
    int percent = 0;
    ASSERT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_OK) << i;
    EXPECT_EQ(rec.address, i * 1024) << i;
    EXPECT_EQ(rec.data[0], static_cast<std::uint8_t>(i)) << i;
    // The expected percent truncates (i + 1) * 100 / count, so only the last read reaches 100.
    EXPECT_EQ(percent, static_cast<int>((i + 1) * 100 / count)) << i;
  }
  EXPECT_EQ(ReadAll(*opened.file, Main()), (std::vector<ReadStep>{{18, 100}}));
}

TEST(ReleaseRead, RecordWordsInHostOrderAndDataAsStored) {
  Release release;
  release.tree.comps = {Main()};
  // One record of five data bytes at 0x00012345, with a checksum_error field of 0.
  release.entries = {EntryOf(Main(), {{0x00012345, {0xDE, 0xAD, 0xBE, 0xEF, 0x01}, 0}})};
  Opened opened(release);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  mrec rec;
  int percent = 0;
  ASSERT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_OK);
  EXPECT_EQ(rec.address, 0x00012345u);
  EXPECT_EQ(rec.length, 5u);
  // The checksum adds the address, the length and the data taken as 32-bit big-endian words, with
  // the last word padded by zero bytes. DE AD BE EF gives 0xDEADBEEF, and the lone 01 gives
  // 0x01000000.
  EXPECT_EQ(rec.checksum, 0x00012345u + 5u + 0xDEADBEEFu + 0x01000000u);
  EXPECT_EQ(rec.data[0], 0xDE);
  EXPECT_EQ(rec.data[4], 0x01);
  // The byte after the five stored ones reads as zero.
  EXPECT_EQ(rec.data[5], 0x00);
}

TEST(ReleaseRead, OnlyTheSelectedComponent) {
  Opened opened(TwoComponents());
  mrec rec;
  int percent = 0;
  // Without a list or a seek, nothing is selected.
  EXPECT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_NOT_SELECTED) << "no seek";
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  // A read must name the component that was sought, so reading Boot while Main is selected is
  // refused.
  EXPECT_EQ(RMU_ReadFlashData(*opened.file, Boot(), rec, percent), RMU_NOT_SELECTED);
  // TwoComponents has no Product entry. The failing seek drops Main's selection, so the next read
  // of Main is refused.
  EXPECT_EQ(RMU_SeekComp(*opened.file, Product()), RMU_COMP_NOT_FOUND);
  EXPECT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_NOT_SELECTED)
      << "a failed seek clears the selection";
}

TEST(ReleaseRead, ShortRecordAtTheEndOfTheFile) {
  Release release = TwoComponents();
  release.entries[1].records.resize(1);
  // Main keeps one record, but its entry length claims 500 bytes more. Those 500 bytes of 0x42 are
  // appended so that they lie inside the file.
  release.entries[1].length = MREC_SIZE + 500;  // the stream runs 500 bytes into a next record
  Bytes file = release_fixture::Build(release);
  file.resize(file.size() + 500, 0x42);
  release_fixture::Seal(file);
  std::unique_ptr<rmu_file> handle;
  ASSERT_EQ(OpenBytes(file, handle), RMU_OK);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*handle, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*handle, Main()), RMU_OK);
  // Percent is taken against the entry's length: one full record out of MREC_SIZE + 500 bytes
  // gives 67, not 50. The 500 trailing bytes then form a short record with status 17, and percent
  // is left unwritten.
  EXPECT_EQ(ReadAll(*handle, Main()), (std::vector<ReadStep>{{0, 67}, {17, -1}}));
  EXPECT_TRUE(handle->selected) << "a short record leaves the selection";
}

// The entry, not the file, says where a stream ends; a stream that runs past the end of the file
// is selected and its reads stop where the file does, with a short record.
TEST(ReleaseRead, StreamRunningPastTheEndOfTheFile) {
  Release longer = TwoComponents();
  longer.entries[1].records.resize(1);
  // One record out of two records' length reads as 50. The next read finds the file ended and
  // returns 17.
  longer.entries[1].length = 2 * MREC_SIZE;  // the second record would lie beyond the file
  Release outside = TwoComponents();
  // The offset lies beyond the file. The seek still succeeds, and the very first read returns 17.
  outside.entries[1].offset = 0xFFFFFF00;
  const struct {
    const char* what;
    Release release;
    std::vector<ReadStep> expected;
  } cases[] = {
      {"length beyond the file", longer, {{0, 50}, {17, -1}}},
      {"offset beyond the file", outside, {{17, -1}}},
  };
  for (const auto& c : cases) {
    Opened opened(c.release);
    ASSERT_EQ(opened.status, RMU_OK) << c.what;
    std::vector<component> list;
    ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK) << c.what;
    ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK) << c.what;
    EXPECT_EQ(ReadAll(*opened.file, Main()), c.expected) << c.what;
    EXPECT_TRUE(opened.file->selected) << c.what;
  }
}

TEST(ReleaseRead, ListingAgainKeepsTheStreamInPlace) {
  Opened opened(TwoComponents());
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*opened.file, Main()), RMU_OK);
  mrec rec;
  int percent = 0;
  ASSERT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_OK);
  // Listing again between two reads does not reset the stream. The next read returns Main's second
  // record, 0x2400, at 66.
  ASSERT_EQ(RMU_GetCompList(*opened.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_ReadFlashData(*opened.file, Main(), rec, percent), RMU_OK);
  EXPECT_EQ(rec.address, 0x2400u);
  EXPECT_EQ(percent, 66);
}

TEST(ReleaseRead, HandlesAreIndependent) {
  Opened first(TwoComponents()), second(TwoComponents());
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*first.file, Device(), list), RMU_OK);
  ASSERT_EQ(RMU_SeekComp(*first.file, Boot()), RMU_OK);
  // Each handle keeps its own list and selection, so listing and seeking on the first handle
  // leaves the second one unlisted.
  EXPECT_EQ(RMU_SeekComp(*second.file, Boot()), RMU_NO_LIST);
  // Closing the second handle returns 0 and leaves the first handle's Boot stream at its start.
  EXPECT_EQ(RMU_CloseFile(std::move(second.file)), 0);
  EXPECT_EQ(ReadAll(*first.file, Boot()), (std::vector<ReadStep>{{0, 100}, {18, 100}}));
}

}  // namespace
}  // namespace release_test
