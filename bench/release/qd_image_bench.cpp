// A 16 MiB QD image file opened (its checksum summed over the whole file, its 1,000 entries read)
// and read block by block to the end with its closing total, against a plain loop that reads and
// sums the file once and reads it once more, as the checksum pass and the block reads must.
// Goal: within 1.5 times that loop.
#include "qd_image_bench.h"

#include <array>
#include <cstdio>

#include "plain_read.h"
#include "qd_image_builder.h"
#include "rmp/qd_image.h"
#include "rmp/qd_image_reader.h"
#include "temp_file.h"
#include "timing.h"

namespace {

constexpr std::size_t kFileSize = 16 << 20;
constexpr int kEntries = 1000;
constexpr double kTimeGoal = 1.5;

// Entries of every class, the ids of every output among them; the code blocks fill the rest.
qdfixture::Image SixteenMebibyteImage() {
  constexpr std::uint16_t kIds[] = {83, 5, 20, 21, 3, 6, 4, 9};
  qdfixture::Image image;
  for (int i = 0; i < kEntries; ++i) {
    const auto n = static_cast<std::uint16_t>(i);
    image.entries.push_back({12, static_cast<std::uint8_t>(i % 5 == 0 ? 2 : 3),
                             static_cast<std::uint16_t>(i % 3), kIds[i % 8], n, n, n});
  }
  const std::size_t layout = 24 + 12 * kEntries + 4 * 4 + 4;
  image.code_blocks = static_cast<int>((kFileSize - layout) / QD_CODE_BLOCK_SIZE);
  return image;
}

// Blocks read, or -1 when a step fails.
long ReadEveryBlock(const char* path) {
  qd_id83_record id83;
  qd_id_record id5, id20;
  qd_id_list id21, id3, id6, id4;
  if (QUOR_OpenQDImageFile(path, &id83, &id21, &id5, &id20, &id3, &id6, &id4) != 0) return -1;
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  int percent = 0;
  long blocks = 0;
  std::uint8_t status = 0;
  while ((status = QUOR_ReadQDImageCodeBlock(block, &percent)) == 0) ++blocks;
  const bool whole = status == QD_END_OF_BLOCKS && qd_read_closing_total().has_value();
  QUOR_CloseQDImageFile();
  return whole ? blocks : -1;
}

}  // namespace

bool QdImageFile() {
  const std::vector<std::uint8_t> bytes = qdfixture::Build(SixteenMebibyteImage());
  const release_fixture::TempFile file(bytes);
  const char* path = file.path().c_str();
  long blocks = 0;
  const BestTimes times = BestOfRunsInTurn([&] { return (blocks = ReadEveryBlock(path)) > 0; },
                                           [&] { return PlainReads(path, 1, 1); });
  std::printf("\nQD image file: %zu bytes, %d entries, %ld code blocks\n", bytes.size(), kEntries,
              blocks);
  return ReportRatio("reader (open, read every block):",
                     "plain read loop (64 KiB, summed, again):", times, kTimeGoal);
}
