// The QD image reader over fixture files: verification statuses, entry outputs and code blocks.
#include "rmp/qd_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qd_image_builder.h"
#include "rmp/qd_image_reader.h"

namespace {

namespace fs = std::filesystem;
using qdfixture::Entry;
using qdfixture::Image;

// Each test gets its own directory, named from the process id and the test name.
class QdImage : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qd-" + std::to_string(getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The reader is closed before its directory is removed.
    QUOR_CloseQDImageFile();
    fs::remove_all(dir_);
  }
  std::string Write(const Image& image, const std::string& name = "image.qd") {
    return qdfixture::Write(dir_.string(), name, image);
  }
  // With null for all seven outputs, the open only verifies the file.
  std::uint8_t Open(const Image& image) {
    return QUOR_OpenQDImageFile(Write(image).c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
  }
  // The count is only ever compared with another count, so descriptors it always includes cancel
  // out.
  static int OpenDescriptors() {
    int n = 0;
    for (auto& e : fs::directory_iterator("/proc/self/fd")) (void)e, ++n;
    return n;
  }
  fs::path dir_;
};

// Status 195 is for content the layout refuses. Status 197 is for a file that ends before a read
// the layout calls for.
TEST_F(QdImage, Statuses) {
  Image kind2_skipped;
  // A kind-2 entry is skipped without looking at its words, so even class 9 passes.
  kind2_skipped.entries = {{12, 2, 9, 9, 9, 9, 9}};
  Image length11;
  length11.entries = {{11, 3, 0, 83, 1, 2, 3}};
  Image class3;
  class3.entries = {{12, 3, 3, 83, 1, 2, 3}};
  Image area18;
  area18.entries = {{12, 3, 0, 83, 1, 2, 3}, {12, 2, 0, 0, 0, 0, 0}};
  // An 18-byte entry area is not a whole number of 12-byte entries.
  area18.entry_area = 18;
  Image checksum_off;
  checksum_off.checksum_delta = 1;
  Image wrong_magic;
  wrong_magic.wrong_magic = true;
  Image entry_area_past_end;
  entry_area_past_end.entry_area = 1200;
  Image bad_length_at_the_end;
  bad_length_at_the_end.entries = {{11, 3, 0, 83, 1, 2, 3}};
  // The file ends right after the length byte 11. The result is 195, not 197: the length is judged
  // before the kind byte is read.
  bad_length_at_the_end.truncate_to = 24 + 1;
  Image entry_cut_short;
  entry_cut_short.entries = {{12, 3, 0, 83, 1, 2, 3}};
  // This cut leaves the length and kind bytes and 4 of the 10 word bytes.
  entry_cut_short.truncate_to = 24 + 6;
  Image section_past_end;
  section_past_end.section1 = {1, 2, 3, 4};
  // The section1 length at 24–27 says 4, but the file ends 2 bytes into the section.
  section_past_end.truncate_to = 24 + 4 + 2;
  Image boot_past_end;
  boot_past_end.boot_block = std::vector<std::uint8_t>(100, 1);
  // The boot block starts at 36, and only 50 of its 100 bytes remain.
  boot_past_end.truncate_to = 24 + 4 + 4 + 4 + 50;
  Image no_code_length;
  // With empty sections, the code length word would sit at 36–39. The cut ends the file right
  // before it.
  no_code_length.truncate_to = 24 + 4 + 4 + 4;
  Image header_only;
  // The magic is whole, but the checksum is only half there.
  header_only.truncate_to = 18;

  struct Case {
    const char* what;
    Image image;
    std::uint8_t status;
  } cases[] = {
      {"plain file", Image{}, 0},
      {"kind-2 entry skipped whole", kind2_skipped, 0},
      {"entry length 11", length11, 195},
      {"class 3", class3, 195},
      {"entry area of 18 bytes", area18, 195},
      {"checksum off by one", checksum_off, 195},
      {"wrong magic", wrong_magic, 195},
      {"entry area over the sections", entry_area_past_end, 195},
      {"entry cut short", entry_cut_short, 197},
      {"entry length 11 as the last byte", bad_length_at_the_end, 195},
      {"section length beyond the file", section_past_end, 197},
      {"boot block beyond the file", boot_past_end, 197},
      {"code length missing", no_code_length, 197},
      {"checksum missing", header_only, 197},
  };
  // Each case closes explicitly, so a descriptor left open by a failed open shows in the count.
  for (const Case& c : cases) {
    const int before = OpenDescriptors();
    EXPECT_EQ(Open(c.image), c.status) << c.what;
    QUOR_CloseQDImageFile();
    EXPECT_EQ(OpenDescriptors(), before) << c.what << ": a descriptor stayed open";
  }
}

// A missing file gives 192. A directory or a FIFO gives 193.
TEST_F(QdImage, MissingAndNonRegularFiles) {
  EXPECT_EQ(QUOR_OpenQDImageFile((dir_ / "absent").c_str(), nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr),
            192);
  EXPECT_EQ(QUOR_OpenQDImageFile(dir_.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr),
            193);
  const std::string pipe = (dir_ / "image.pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A plain blocking open of a FIFO for reading would wait for a writer. This call has to return
  // straight away.
  EXPECT_EQ(QUOR_OpenQDImageFile(pipe.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr),
            193);  // at once, without waiting for a writer
  Image empty;
  empty.truncate_to = 10;
  // 10 bytes is less than the 16-byte magic. That is a format error, not a read failure.
  EXPECT_EQ(Open(empty), 195);  // shorter than the magic
}

TEST_F(QdImage, EntriesFillTheGivenOutputs) {
  Image image;
  image.entries = {{12, 3, 0, 83, 1, 2, 3}, {12, 3, 1, 5, 4, 5, 6},   {12, 3, 1, 20, 7, 8, 9},
                   {12, 2, 1, 5, 99, 99, 99}, {12, 3, 2, 3, 1, 1, 1}, {12, 3, 1, 77, 0, 0, 0},
                   {12, 3, 2, 6, 2, 2, 2}};
  // Six id-21 entries follow. The list holds the id, a count and five triples, so the sixth is
  // dropped.
  for (std::uint16_t i = 1; i <= 6; ++i) image.entries.push_back({12, 3, 2, 21, i, i, i});
  qd_id83_record id83{};
  qd_id_record id5{}, id20{};
  qd_id_list id21{}, id3{}, id6{}, id4{};
  // id4 is prefilled, so words the reader never writes stay visible.
  id4.fill(0xEEEE);
  ASSERT_EQ(QUOR_OpenQDImageFile(Write(image).c_str(), &id83, &id21, &id5, &id20, &id3, &id6, &id4), 0);
  EXPECT_EQ(id83, (qd_id83_record{83, 1, 2, 3}));
  // The later kind-2 entry with id 5 (words 99) leaves this record untouched.
  EXPECT_EQ(id5, (qd_id_record{5, 0, 4, 5, 6}));
  EXPECT_EQ(id20, (qd_id_record{20, 0, 7, 8, 9}));
  EXPECT_EQ(id21[0], 21u);
  EXPECT_EQ(id21[1], 1u);
  EXPECT_EQ(id21[2], 5u);  // the sixth entry is ignored
  for (std::uint32_t t = 0; t < 5; ++t)
    for (int w = 0; w < 3; ++w) EXPECT_EQ(id21[3 + 3 * t + w], t + 1);
  EXPECT_EQ(id3[2], 1u);
  EXPECT_EQ(id6[3], 2u);
  // No id-4 entry: everything but the id and second word cleared.
  EXPECT_EQ(id4[0], 0xEEEEu);
  EXPECT_EQ(id4[1], 0xEEEEu);
  for (std::size_t i = 2; i < id4.size(); ++i) EXPECT_EQ(id4[i], 0u);
}

// Reads until a nonzero status, with at most 100 rounds. Each block handed out must equal the
// fixture's whole 1036-byte block n.
std::vector<int> Percents(std::uint8_t& last) {
  std::vector<int> percents;
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  for (int guard = 0; guard < 100; ++guard) {
    int percent = -1;
    last = QUOR_ReadQDImageCodeBlock(block, &percent);
    if (last != 0) break;
    percents.push_back(percent);
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.end()),
              qdfixture::CodeBlock(static_cast<int>(percents.size()) - 1));
  }
  return percents;
}

// Percent is the bytes read so far over the code length, rounded down. For a length of 3608 that
// gives 1036/3608 = 28, 2072/3608 = 57 and 3108/3608 = 86. The tail is never handed out as a
// block.
TEST_F(QdImage, CodeBlocksAndClosingTotal) {
  struct Case {
    const char* what;
    int blocks;
    std::size_t tail;
    std::vector<int> percents;
  } cases[] = {
      {"3108 bytes", 3, 0, {33, 66, 100}},
      {"three blocks and 500 bytes", 3, 500, {28, 57, 86}},
      {"no code", 0, 0, {}},
  };
  for (const Case& c : cases) {
    Image image;
    image.code_blocks = c.blocks;
    image.code_tail = std::vector<std::uint8_t>(c.tail, 0x55);
    ASSERT_EQ(Open(image), 0) << c.what;
    std::uint8_t last = 0;
    EXPECT_EQ(Percents(last), c.percents) << c.what;
    EXPECT_EQ(last, QD_END_OF_BLOCKS) << c.what;
    std::uint32_t total = 0;
    for (int i = 0; i < c.blocks; ++i) total += qdfixture::BlockChecksum(i);
    // The closing total is read after the last block and matches the wrapped sum of the block
    // checksums.
    EXPECT_EQ(qd_read_closing_total(), total) << c.what;
  }
}

TEST_F(QdImage, CodeLongerThanTheFileEndsInReadFailure) {
  Image image;
  image.code_blocks = 1;
  image.code_length = 5 * 1036;
  image.omit_closing_total = true;
  // The length says 5180 bytes, so one block gives 1036 / 5180 = 20 percent. The next read hits
  // the end of the file.
  ASSERT_EQ(Open(image), 0);
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  int percent = 0;
  EXPECT_EQ(QUOR_ReadQDImageCodeBlock(block, &percent), 0);
  EXPECT_EQ(percent, 20);
  EXPECT_EQ(QUOR_ReadQDImageCodeBlock(block, &percent), QD_READ_FAILED);
  EXPECT_EQ(qd_read_closing_total(), std::nullopt);
}

// A file cut after any byte: the first read that the cut leaves unfilled decides the status, as
// the layout gives it (reads are buffered, and still fail at exactly that read).
TEST_F(QdImage, AFileCutAfterAnyByteFailsAtTheFirstReadItCannotFill) {
  Image image;
  image.entries = {{12, 3, 0, 83, 1, 2, 3}, {12, 2, 1, 5, 4, 5, 6}, {12, 3, 2, 21, 7, 8, 9}};
  image.section1 = std::vector<std::uint8_t>(5, 0x11);
  image.section2 = std::vector<std::uint8_t>(3, 0x22);
  image.boot_block = std::vector<std::uint8_t>(7, 0x33);
  image.code_blocks = 3;
  // The end of each read the open makes, in order, and its status when the file ends before it.
  std::vector<std::pair<std::size_t, std::uint8_t>> reads = {
      {16, QD_FORMAT_ERROR}, {20, QD_READ_FAILED}, {24, QD_READ_FAILED}};
  // Entries start at 24, after the magic, the checksum and the entry area word.
  std::size_t at = 24;
  for (const Entry& e : image.entries) {
    reads.push_back({at + 1, QD_READ_FAILED});  // length byte
    reads.push_back({at + 2, QD_READ_FAILED});  // kind byte
    // A kind-2 entry has only its two leading bytes read, and the rest is skipped. A cut inside it
    // shows up at the next read.
    if (e.kind == 3) reads.push_back({at + 12, QD_READ_FAILED});
    at += 12;
  }
  // Each section is a length read followed by a skip. A cut inside the skipped bytes fails at the
  // next length read.
  for (const auto* skipped : {&image.section1, &image.section2, &image.boot_block}) {
    reads.push_back({at + 4, QD_READ_FAILED});
    at += 4 + skipped->size();
  }
  reads.push_back({at + 4, QD_READ_FAILED});  // code length
  const std::size_t first_block = at + 4;
  const std::size_t whole = qdfixture::Build(image).size();

  // Every possible cut length is tried, up to the whole file.
  for (std::size_t cut = 1; cut <= whole; ++cut) {
    image.truncate_to = cut;
    std::uint8_t expected = 0;
    // The first read whose end lies past the cut decides the status. A cut of 15 is a format
    // error, and a cut of 17 is a read failure (15 < 16, 17 < 20). Past every read, the open
    // succeeds.
    for (const auto& [end, status] : reads)
      if (cut < end) {
        expected = status;
        break;
      }
    // A file of its own each time, since rewriting one file makes the file system flush it; its
    // name goes at once, the open file stays readable.
    const std::string path = Write(image, "cut-" + std::to_string(cut) + ".qd");
    ASSERT_EQ(QUOR_OpenQDImageFile(path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr),
              expected)
        << "cut after " << cut << " bytes";
    fs::remove(path);
    if (expected != 0) continue;
    // Counts the whole 1036-byte blocks left after the cut, at most the three written.
    const std::size_t blocks = std::min<std::size_t>(3, (cut - first_block) / QD_CODE_BLOCK_SIZE);
    std::uint8_t last = 0;
    EXPECT_EQ(Percents(last).size(), blocks) << "cut after " << cut << " bytes";
    EXPECT_EQ(last, blocks < 3 ? QD_READ_FAILED : QD_END_OF_BLOCKS) << "cut after " << cut;
    // The closing total is the 4 bytes after the third block.
    const bool total_there = cut >= first_block + 3 * QD_CODE_BLOCK_SIZE + 4;
    if (blocks == 3) {
      EXPECT_EQ(qd_read_closing_total().has_value(), total_there) << "cut after " << cut;
    }
  }
}

// The reader's block positions are ints, so a file longer than they can address is refused by
// its size before its checksum is summed, and so before anything is erased on a device. Zeros
// appended to a valid image keep its checksum: summed to the end, these files would open.
TEST_F(QdImage, AFileLongerThanTheReaderCanAddressIsRefusedBeforeItIsSummed) {
  Image image;
  image.code_blocks = 2;
  const std::string path = Write(image);
  const off_t written = static_cast<off_t>(fs::file_size(path));
  // Zeros add nothing to the word sum only if they don't complete a partial last word.
  ASSERT_EQ((written - 20) % 4, 0) << "appended zeros would complete a word of the tail";
  const struct {
    const char* what;
    off_t size;
    std::uint8_t status;
  } cases[] = {
      {"a mebibyte of zeros appended", written + (off_t{1} << 20), 0},
      {"one byte past the bound", off_t{QD_LARGEST_IMAGE_FILE} + 1, QD_FORMAT_ERROR},
      {"8 GiB", off_t{8} << 30, QD_FORMAT_ERROR},
  };
  for (const auto& c : cases) {
    // Truncating upward makes a sparse file without writing its bytes.
    ASSERT_EQ(truncate(path.c_str(), c.size), 0) << c.what << ": a sparse file is needed";
    const int before = OpenDescriptors();
    EXPECT_EQ(QUOR_OpenQDImageFile(path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr),
              c.status)
        << c.what;
    if (c.status == 0) {
      std::uint8_t last = 0;
      // The code length, not the file size, decides the blocks. The mebibyte of zeros after them
      // changes nothing.
      EXPECT_EQ(Percents(last), (std::vector<int>{50, 100})) << c.what;
      EXPECT_EQ(last, QD_END_OF_BLOCKS) << c.what;
    }
    QUOR_CloseQDImageFile();
    EXPECT_EQ(OpenDescriptors(), before) << c.what << ": a descriptor stayed open";
  }
}

TEST_F(QdImage, SecondOpenClosesTheFirst) {
  const int before = OpenDescriptors();
  ASSERT_EQ(Open(Image{}), 0);
  ASSERT_EQ(Open(Image{}), 0);
  // Two opens with only one extra descriptor means the second open closed the first file.
  EXPECT_EQ(OpenDescriptors(), before + 1);
  QUOR_CloseQDImageFile();
  EXPECT_EQ(OpenDescriptors(), before);
  // After the close, no file is open for the boot block read or the erase to use.
  EXPECT_EQ(QUOR_ReadQDBootBlock(), 197);
  EXPECT_EQ(QUOR_EraseQDBootSector(), 2);
}

}  // namespace
