// Opening a release file: magic, length and checksum, the file's own component against the file
// gate, and nothing left open when it fails.
#include <sys/stat.h>

#include <filesystem>

#include "release_support.h"

namespace release_test {
namespace {

using release_fixture::Release;

// The smallest release that the helpers below change one field of: one main component in the tree
// and one entry holding a single record at address 0.
Release Valid() {
  Release release;
  release.tree.comps = {Main()};
  release.entries = {{0, Main(), {Record(0)}, std::nullopt, std::nullopt}};
  return release;
}

Bytes WithMagic(const char* magic) {
  Release release = Valid();
  release.magic = magic;
  return release_fixture::Build(release);
}

// Overrides the header's length field, which the builder otherwise fills with the true length.
Bytes WithLength(std::uint32_t length) {
  Release release = Valid();
  release.length = length;
  return release_fixture::Build(release);
}

Bytes WithFileComponent(component comp) {
  Release release = Valid();
  release.file_comp = comp;
  return release_fixture::Build(release);
}

Bytes ValidSize() { return release_fixture::Build(Valid()); }

// Header and a checksum over nothing: too short to hold the file's component.
Bytes HeaderOnly() {
  // The magic, then zeros up to the header size, then sealed. Length and checksum are valid, but
  // no bytes follow the header for the file's own component.
  Bytes file(RMU_MAGIC_TEXT, RMU_MAGIC_TEXT + RMU_MAGIC_SIZE);
  file.resize(RMU_HEADER_SIZE);
  release_fixture::Seal(file);
  return file;
}

// Appends bytes after a valid file and reseals it, so the declared length and checksum cover them.
Bytes WithTail(Bytes tail) {
  Bytes file = ValidSize();
  file.insert(file.end(), tail.begin(), tail.end());
  release_fixture::Seal(file);
  return file;
}

// An older magic is told apart from an unknown one, and anything shorter than a magic is a bad
// magic. A magic without the full header, or a length below it, is damage. The checksum covers
// whole 32-bit words only, so up to three tail bytes escape it. The file's component must be
// software of kind SW_COMP_RMU_FILE, option none, version 1.0, and each fault there returns its
// gate status.
TEST(ReleaseOpen, StatusByFile) {
  Release off_by_one = Valid();
  off_by_one.checksum_error = 1;
  const std::uint32_t size = static_cast<std::uint32_t>(ValidSize().size());
  struct Case {
    const char* what;
    Bytes file;
    int expected;
  } cases[] = {
      {"valid", ValidSize(), RMU_OK},
      {"older magic", WithMagic("KVQZrmufKvQzRMUf"), RMU_OLD_MAGIC},
      {"neither magic", WithMagic("KVQZrmufKvQzRMU3"), RMU_BAD_MAGIC},
      {"shorter than a magic", {'K', 'V', 'Q', 'Z'}, RMU_BAD_MAGIC},
      {"empty", {}, RMU_BAD_MAGIC},
      {"checksum off by one", release_fixture::Build(off_by_one), RMU_FILE_DAMAGED},
      {"length below the header", WithLength(23), RMU_FILE_DAMAGED},
      {"length beyond the file", WithLength(size + 1), RMU_FILE_DAMAGED},
      {"magic without a header", Bytes(RMU_MAGIC_TEXT, RMU_MAGIC_TEXT + 20), RMU_FILE_DAMAGED},
      {"three tail bytes are not summed", WithTail({0xFF, 0xFF, 0xFF}), RMU_OK},
      {"file component 1.1", WithFileComponent(Software(SW_COMP_RMU_FILE, 1, 1)),
       GATE_VERSION_OUTSIDE},
      {"file component 0.9", WithFileComponent(Software(SW_COMP_RMU_FILE, 0, 9)),
       GATE_VERSION_OUTSIDE},
      {"file component of another option",
       WithFileComponent({SW_COMP, 0, SW_COMP_RMU_FILE, SW_COPT_MAIN_VASKEL, 1, 0, 0}),
       GATE_SUB_KIND_REJECTED},
      {"file component of another kind", WithFileComponent(Main(1, 0)), GATE_KIND_REJECTED},
      {"product component", WithFileComponent(Product()), GATE_NOT_SOFTWARE},
      {"no room for the file component", HeaderOnly(), GATE_ABSENT},
  };
  for (const Case& c : cases) {
    const int open_before = OpenDescriptorCount();
    // The handle starts non-null, to show that a failed open leaves it null instead of keeping the
    // earlier object.
    std::unique_ptr<rmu_file> handle = std::make_unique<rmu_file>();
    EXPECT_EQ(OpenBytes(c.file, handle), c.expected) << c.what;
    EXPECT_EQ(handle != nullptr, c.expected == RMU_OK) << c.what;
    handle.reset();
    // Open descriptors are counted before and after, so every failing path must close what it
    // opened.
    EXPECT_EQ(OpenDescriptorCount(), open_before) << c.what << ": a descriptor stayed open";
  }
}

TEST(ReleaseOpen, MissingFile) {
  std::unique_ptr<rmu_file> handle;
  EXPECT_EQ(RMU_OpenFile(release_fixture::MissingPath().c_str(), handle), RMU_CANNOT_OPEN);
  EXPECT_EQ(handle, nullptr);
}

// A pipe's open would wait for a writer and a device hands out bytes without end: neither may
// hold up the update, so each fails at once like a file that cannot be opened.
TEST(ReleaseOpen, PathsThatNameNoRegularFile) {
  // mkdtemp fills in the X's in place, which is why the string is mutable and passed by data().
  std::string directory = (std::filesystem::temp_directory_path() / "release-XXXXXX").string();
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  const std::string pipe = directory + "/pipe.rmu";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {{"named pipe", pipe}, {"directory", directory}, {"device", "/dev/zero"}};
  for (const auto& c : cases) {
    const int open_before = OpenDescriptorCount();
    std::unique_ptr<rmu_file> handle;
    EXPECT_EQ(RMU_OpenFile(c.path.c_str(), handle), RMU_CANNOT_OPEN) << c.what;
    EXPECT_EQ(handle, nullptr) << c.what;
    EXPECT_EQ(OpenDescriptorCount(), open_before) << c.what << ": a descriptor stayed open";
  }
  // Removes the pipe along with the directory.
  std::filesystem::remove_all(directory);
}

TEST(ReleaseOpen, TailBytesTakeNoPartInTheChecksum) {
  Bytes file = WithTail({0x01, 0x02, 0x03});
  // The last tail byte is changed after sealing; the file still opens because a partial word is
  // not summed.
  file.back() = 0x7F;
  std::unique_ptr<rmu_file> handle;
  EXPECT_EQ(OpenBytes(file, handle), RMU_OK);
}

TEST(ReleaseOpen, BytesBeyondTheLengthTakeNoPartInTheChecksum) {
  Bytes file = ValidSize();
  file.push_back(0xAB);  // beyond the length field: neither summed nor refused
  std::unique_ptr<rmu_file> handle;
  EXPECT_EQ(OpenBytes(file, handle), RMU_OK);
}

// After opening, only the tree offset is set; the list offset, entries and selection stay empty
// until later calls fill them.
TEST(ReleaseOpen, OpenHandleHasOnlyItsTreeOffset) {
  std::unique_ptr<rmu_file> handle;
  ASSERT_EQ(OpenBytes(ValidSize(), handle), RMU_OK);
  EXPECT_EQ(handle->tree_offset, RMU_TREE_OFFSET);
  EXPECT_EQ(handle->list_offset, 0);
  EXPECT_EQ(handle->entry_count(), 0);
  EXPECT_FALSE(handle->selected);
  // Closing a valid handle returns 0, while closing no handle returns -1.
  EXPECT_EQ(RMU_CloseFile(std::move(handle)), 0);
}

TEST(ReleaseOpen, ValidateLeavesTheFileAfterTheHeader) {
  release_fixture::TempFile temp(ValidSize());
  rmu_file file;
  file.fd = fileio::unique_fd(temp.OpenForReading());
  // Validation reads the whole header and leaves the descriptor just past it, where the file's
  // component begins.
  EXPECT_EQ(rmu_validate_checksum(file), RMU_OK);
  EXPECT_EQ(lseek(file.fd.get(), 0, SEEK_CUR), static_cast<off_t>(RMU_HEADER_SIZE));
}

TEST(ReleaseOpen, CloseWithoutAHandle) { EXPECT_EQ(RMU_CloseFile(nullptr), -1); }

}  // namespace
}  // namespace release_test
