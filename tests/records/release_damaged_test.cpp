// Damaged release files: every one ends in a nonzero status somewhere in the calling order,
// without reading past a buffer, recursing without bound or leaking (run under ASan and UBSan).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "release_support.h"

namespace release_test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

using release_fixture::Entry;
using release_fixture::ListGate;
using release_fixture::Node;
using release_fixture::Release;

// Runs the calling order of a firmware update; the first nonzero status other than the normal
// end of a stream, or 0 when every listed component was read to its end.
int RunCallingOrder(const Bytes& file) {
  std::unique_ptr<rmu_file> handle;
  if (const int status = OpenBytes(file, handle); status != RMU_OK) return status;
  std::vector<component> list;
  if (const int status = RMU_GetCompList(*handle, Device(), list); status != RMU_OK) return status;
  for (const component& comp : list) {
    if (const int status = RMU_SeekComp(*handle, comp); status != RMU_OK) return status;
    mrec rec;
    int percent = 0;
    int status = RMU_OK;
    while ((status = RMU_ReadFlashData(*handle, comp, rec, percent)) == RMU_OK) {
    }
    if (status != RMU_END_OF_COMP) return status;
  }
  return RMU_OK;
}

Release Gated() {
  Release release;
  release.tree.comps = {Boot()};
  release.tree.gate = ListGate{COMP_ANY, COMP_ANY, {COMP_ANY}};
  release.tree.children = {{1, {Main()}, ListGate{HW_COMP_RQN_REVB, COMP_ANY, {COMP_ANY}}, {}}};
  release.entries = {{0, Boot(), {Record(0), Record(1024)}, std::nullopt, std::nullopt},
                     {0, Main(), {Record(0x4000), Record(0x4400)}, std::nullopt, std::nullopt}};
  return release;
}

TEST(ReleaseDamaged, ValidFileRunsToTheEnd) {
  EXPECT_EQ(RunCallingOrder(release_fixture::Build(Gated())), RMU_OK);
}

// Each cut keeps a correct header, so the fault lies in the tree, the entries or the streams.
TEST(ReleaseDamaged, CutShortAtEveryOffset) {
  const Bytes whole = release_fixture::Build(Gated());
  for (std::size_t cut = RMU_TREE_OFFSET; cut < whole.size(); ++cut) {
    Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    release_fixture::Seal(file);
    EXPECT_NE(RunCallingOrder(file), RMU_OK) << "cut at " << cut;
  }
}

TEST(ReleaseDamaged, EveryFaultGivesANonzeroStatus) {
  Release offset_outside = Gated();
  offset_outside.entries[1].offset = 0xFFFFFF00;
  Release length_outside = Gated();
  length_outside.entries[0].length = 0xFFFFFFFF;
  Release too_many = Gated();
  too_many.tree.children[0].comps.assign(RMU_MAX_COMP_LIST, Main());
  // One more than the bound: the root's component and gate values, the child's component and
  // its gate's one value.
  Release too_large = Gated();
  std::get<ListGate>(too_large.tree.gate).values.assign(RMU_TREE_MAX_ITEMS - 2, COMP_ANY);
  Release too_deep = Gated();
  Node* deepest = &too_deep.tree.children[0];
  for (int level = 2; level <= RMU_TREE_MAX_DEPTH; ++level) {
    deepest->children.push_back({0, {}, ListGate{COMP_ANY, COMP_ANY, {COMP_ANY}}, {}});
    deepest = &deepest->children.back();
  }
  // A stream outside the file is selected and then found cut short by its reads.
  struct Case {
    const char* what;
    Bytes file;
    int expected;
  } cases[] = {
      {"an entry offset outside the file", release_fixture::Build(offset_outside), RMU_SHORT_MREC},
      {"a stream length beyond the file", release_fixture::Build(length_outside), RMU_SHORT_MREC},
      {"a tree that selects 33 components", release_fixture::Build(too_many), RMU_FILE_DAMAGED},
      {"a tree of more components and gate values than the bound",
       release_fixture::Build(too_large), RMU_FILE_DAMAGED},
      {"a tree nested 17 levels deep", release_fixture::Build(too_deep), RMU_FILE_DAMAGED},
  };
  for (const Case& c : cases) EXPECT_EQ(RunCallingOrder(c.file), c.expected) << c.what;
}

// The whole file kept, but its header declaring only the first `declared` bytes, with their
// checksum: what lies beyond is not the file's.
Bytes DeclaringLength(const Bytes& whole, std::size_t declared) {
  Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(declared));
  release_fixture::Seal(file);
  file.insert(file.end(), whole.begin() + static_cast<std::ptrdiff_t>(declared), whole.end());
  return file;
}

// The tree and the entry list are read only from the bytes that the checksum covers, however
// much more the file holds; the streams have checksums of their own.
TEST(ReleaseDamaged, TreeAndEntryListLieWithinTheDeclaredLength) {
  const Release release = Gated();
  const Bytes whole = release_fixture::Build(release);
  const std::size_t tree_end = RMU_TREE_OFFSET + release_fixture::EncodeNode(release.tree).size();
  const std::size_t list_end = tree_end + 2 + RMU_COMP_INFO_SIZE * release.entries.size();
  for (std::size_t declared = RMU_TREE_OFFSET; declared <= list_end; ++declared) {
    SCOPED_TRACE(declared);
    const Bytes file = DeclaringLength(whole, declared);
    std::unique_ptr<rmu_file> handle;
    ASSERT_EQ(OpenBytes(file, handle), RMU_OK);
    std::vector<component> list;
    const int listed = RMU_GetCompList(*handle, Device(), list);
    if (declared < tree_end) {
      EXPECT_EQ(listed, RMU_FILE_DAMAGED);
      EXPECT_TRUE(list.empty());
    } else if (declared < list_end) {
      ASSERT_EQ(listed, RMU_OK);
      EXPECT_EQ(RMU_SeekComp(*handle, Boot()), RMU_FILE_DAMAGED);
      EXPECT_FALSE(handle->entries);
    } else {
      EXPECT_EQ(RunCallingOrder(file), RMU_OK);
    }
  }
}

// A child process that may map only a little more memory than it has: the tree's room cannot be
// made, and the reader refuses the file instead of throwing.
TEST(ReleaseDamaged, ReadingThatRunsOutOfMemoryIsRefusedAsDamaged) {
  if (kAddressSanitizer) GTEST_SKIP() << "that allocator ends the process when memory runs out";
  Release wide;
  wide.tree.children.resize(RMU_TREE_MAX_NODES - 1);  // some 7 MB of nodes in memory
  std::unique_ptr<rmu_file> handle;
  ASSERT_EQ(OpenBytes(release_fixture::Build(wide), handle), RMU_OK);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long mapped_pages = 0;
    std::ifstream("/proc/self/statm") >> mapped_pages;
    const rlim_t headroom = 1 << 20;
    const rlimit limit{mapped_pages * sysconf(_SC_PAGESIZE) + headroom, RLIM_INFINITY};
    if (mapped_pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(100);
    std::vector<component> list;
    _exit(RMU_GetCompList(*handle, Device(), list));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), RMU_FILE_DAMAGED);
}

// Hand-written files, one fault each, with their length and checksum worked out by hand.
TEST(ReleaseDamaged, HandWrittenFiles) {
  const Bytes header = {'K', 'V', 'Q', 'Z', 'r', 'm', 'u', 'f',
                        'K', 'v', 'Q', 'z', 'R', 'M', 'U', '2'};
  // The release-file component 1.0: 0102 0000 8802 9800 0001 0000 0000 0000.
  const Bytes file_comp = {0x01, 0x02, 0x00, 0x00, 0x88, 0x02, 0x98, 0x00,
                           0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  struct Case {
    const char* what;
    Bytes length_and_checksum;
    Bytes body;
    int expected;
  } cases[] = {
      // Root: type 0, 0x0200 components promised and none there.
      // Length 44; words 01020000 88029800 00010000 00000000 00000200: sum 89059A00.
      {"component-count-beyond-file",
       {0x00, 0x00, 0x00, 0x2C, 0x89, 0x05, 0x9A, 0x00},
       {0x00, 0x00, 0x02, 0x00},
       RMU_FILE_DAMAGED},
      // Root: type 0, no components, no gate, no children; entry count 0x4000 and one zero
      // entry. Length 78; the component's words sum to 89059800, the root adds 00000000
      // 02020000, the count and two zero bytes 40000000, the rest nothing: sum CB079800.
      {"entry-count-beyond-file",
       {0x00, 0x00, 0x00, 0x4E, 0xCB, 0x07, 0x98, 0x00},
       {0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
       RMU_OK},
  };
  for (const Case& c : cases) {
    Bytes file = header;
    file.insert(file.end(), c.length_and_checksum.begin(), c.length_and_checksum.end());
    file.insert(file.end(), file_comp.begin(), file_comp.end());
    file.insert(file.end(), c.body.begin(), c.body.end());
    std::unique_ptr<rmu_file> handle;
    ASSERT_EQ(OpenBytes(file, handle), RMU_OK) << c.what << ": header as worked out";
    std::vector<component> list;
    EXPECT_EQ(RMU_GetCompList(*handle, Device(), list), c.expected) << c.what;
    if (c.expected == RMU_OK) {
      EXPECT_EQ(RMU_SeekComp(*handle, Main()), RMU_FILE_DAMAGED) << c.what;
    }
    EXPECT_EQ(handle->entry_count(), 0) << c.what << ": nothing built from stale data";
  }
}

TEST(ReleaseDamaged, DamagedEntryListIsReadAgainNotReused) {
  Release release = Gated();
  Bytes file = release_fixture::Build(release);
  const Bytes tree = release_fixture::EncodeNode(release.tree);
  const std::size_t count_at = RMU_TREE_OFFSET + tree.size();
  file[count_at] = 0x12;  // 0x1202 entries
  release_fixture::Seal(file);
  std::unique_ptr<rmu_file> handle;
  ASSERT_EQ(OpenBytes(file, handle), RMU_OK);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*handle, Device(), list), RMU_OK);
  EXPECT_EQ(RMU_SeekComp(*handle, Boot()), RMU_FILE_DAMAGED);
  EXPECT_EQ(RMU_SeekComp(*handle, Boot()), RMU_FILE_DAMAGED);
  EXPECT_FALSE(handle->entries);
}

}  // namespace
}  // namespace release_test
