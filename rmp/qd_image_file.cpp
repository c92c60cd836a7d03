// The QD image reader: one file at a time, module state. Every read names its offset, so no
// length taken from the file can move a read outside it unnoticed: a read that ends early is 197.
// All reads go through one window of the file (qd_read_buffer.h), and a file longer than the
// reader's positions can address is refused before its checksum is summed.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "records/byte_order.h"
#include "records/file_io.h"
#include "records/word_sum.h"
#include "rmp/qd_image.h"
#include "rmp/qd_image_reader.h"
#include "rmp/qd_read_buffer.h"

namespace {

constexpr std::array<std::uint8_t, 16> kMagic = {'K', 'V', 'Q', 'Z', 'r', 'm', 'u', 'f',
                                                 'K', 'v', 'Q', 'z', 'R', 'M', 'U', 'f'};
constexpr std::size_t kEntrySize = 12;
constexpr std::uint8_t kInterpretedKind = 3;

struct qd_reader {
  int fd = -1;
  off_t boot_block_position = 0;
  std::uint32_t boot_block_length = 0;
  std::uint32_t code_length = 0;
  off_t next_block = 0;
  std::uint32_t bytes_done = 0;
  QdReadBuffer buffer;
};
qd_reader qd;

// Reads exactly out.size() bytes at `at`.
bool ReadAt(int fd, off_t at, std::span<std::uint8_t> out) {
  return qd.buffer.Read(fd, static_cast<std::uint64_t>(at), out);
}

std::optional<std::uint32_t> Word32At(int fd, off_t at) {
  std::array<std::uint8_t, 4> b;
  if (!ReadAt(fd, at, b)) return std::nullopt;
  return bytes::get32(b, 0);
}

// Sum of the big-endian words from offset 20 to the end; a tail of 1 to 3 bytes is not summed.
// Windows are a multiple of 4 bytes long, so no word straddles two of them.
std::optional<std::uint32_t> SumFrom20(int fd, off_t file_size) {
  std::uint32_t sum = 0;
  const off_t end = file_size - (file_size - 20) % 4;
  for (off_t at = 20; at < end;) {
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<off_t>(end - at, static_cast<off_t>(QdReadBuffer::WINDOW_SIZE)));
    const bytes::In window = qd.buffer.Window(fd, static_cast<std::uint64_t>(at), wanted);
    if (window.size() < wanted) return std::nullopt;
    sum += be_word_sum(window);
    at += static_cast<off_t>(wanted);
  }
  return sum;
}

struct qd_outputs {
  qd_id83_record* id83;
  qd_id_list* id21;
  qd_id_record* id5;
  qd_id_record* id20;
  qd_id_list* id3;
  qd_id_list* id6;
  qd_id_list* id4;

  void Clear() const {
    if (id83) std::fill(id83->begin() + 1, id83->end(), 0);
    for (qd_id_record* r : {id5, id20})
      if (r) std::fill(r->begin() + 2, r->end(), 0);
    for (qd_id_list* l : {id21, id3, id6, id4})
      if (l) std::fill(l->begin() + 2, l->end(), 0);
  }

  // The output that class and id select, filled when it is given.
  void Take(std::uint16_t cls, std::uint16_t id, std::uint16_t a, std::uint16_t b, std::uint16_t c) const {
    if (cls == 0 && id == 83 && id83) *id83 = {83, a, b, c};
    if (cls == 1 && id == 5 && id5) *id5 = {5, 0, a, b, c};
    if (cls == 1 && id == 20 && id20) *id20 = {20, 0, a, b, c};
    if (cls != 2) return;
    const std::pair<std::uint16_t, qd_id_list*> lists[] = {{21, id21}, {3, id3}, {6, id6}, {4, id4}};
    for (auto [list_id, list] : lists) {
      if (list_id != id || list == nullptr) continue;
      qd_id_list& l = *list;
      if (l[2] >= QD_LIST_TRIPLES) return;  // the first five are kept
      l[0] = id;
      l[1] = 1;
      const std::size_t at = 3 + 3 * l[2];
      l[at] = a, l[at + 1] = b, l[at + 2] = c;
      ++l[2];
    }
  }
};

// Steps after the checksum: the entries, the two skipped sections, the boot block, the code length.
std::uint8_t ReadLayout(int fd, const qd_outputs& outputs) {
  const auto entry_area = Word32At(fd, 20);
  if (!entry_area) return QD_READ_FAILED;
  outputs.Clear();
  off_t at = 24;
  for (std::uint32_t left = *entry_area; left > 0; left -= kEntrySize) {
    if (left < kEntrySize) return QD_FORMAT_ERROR;
    std::array<std::uint8_t, kEntrySize> entry;
    std::array<std::uint8_t, 1> length, kind;
    if (!ReadAt(fd, at, length)) return QD_READ_FAILED;
    if (length[0] != kEntrySize) return QD_FORMAT_ERROR;
    if (!ReadAt(fd, at + 1, kind)) return QD_READ_FAILED;
    if (kind[0] == kInterpretedKind) {
      if (!ReadAt(fd, at, entry)) return QD_READ_FAILED;
      const std::uint16_t cls = *bytes::get16(entry, 2);
      if (cls > 2) return QD_FORMAT_ERROR;
      outputs.Take(cls, *bytes::get16(entry, 4), *bytes::get16(entry, 6), *bytes::get16(entry, 8),
                   *bytes::get16(entry, 10));
    }
    at += kEntrySize;
  }
  for (int section = 0; section < 2; ++section) {
    const auto length = Word32At(fd, at);
    if (!length) return QD_READ_FAILED;
    at += 4 + static_cast<off_t>(*length);
  }
  const auto boot_length = Word32At(fd, at);
  if (!boot_length) return QD_READ_FAILED;
  qd.boot_block_position = at + 4;
  qd.boot_block_length = *boot_length;
  at += 4 + static_cast<off_t>(*boot_length);
  const auto code_length = Word32At(fd, at);
  if (!code_length) return QD_READ_FAILED;
  qd.code_length = *code_length;
  qd.next_block = at + 4;
  qd.bytes_done = 0;
  return 0;
}

std::uint8_t OpenAndVerify(const char* path, const qd_outputs& outputs, int& fd) {
  struct stat st {};
  if (stat(path, &st) != 0) return QD_NO_FILE;
  // The kind is checked on the opened file, not on the path: a pipe put in the file's place
  // after the stat would block the open itself.
  fd = fileio::open_regular_file(path).release();
  if (fd < 0) return QD_NOT_OPENABLE;
  qd.buffer.Clear();
  std::array<std::uint8_t, 16> magic;
  if (!ReadAt(fd, 0, magic) || magic != kMagic) return QD_FORMAT_ERROR;
  const auto stored = Word32At(fd, 16);
  if (!stored) return QD_READ_FAILED;
  struct stat opened {};
  if (fstat(fd, &opened) != 0) return QD_READ_FAILED;
  // Refused before the sum, which would read it all while the update holds the window, and
  // before anything is erased on the device.
  if (opened.st_size > QD_LARGEST_IMAGE_FILE) return QD_FORMAT_ERROR;
  const auto sum = SumFrom20(fd, opened.st_size);
  if (!sum) return QD_READ_FAILED;
  if (*sum != *stored) return QD_FORMAT_ERROR;
  return ReadLayout(fd, outputs);
}

}  // namespace

std::uint8_t QUOR_OpenQDImageFile(const char* path, qd_id83_record* id83, qd_id_list* id21,
                                  qd_id_record* id5, qd_id_record* id20, qd_id_list* id3,
                                  qd_id_list* id6, qd_id_list* id4) {
  QUOR_CloseQDImageFile();
  int fd = -1;
  const std::uint8_t status = OpenAndVerify(path, {id83, id21, id5, id20, id3, id6, id4}, fd);
  if (status != 0) {
    if (fd >= 0) close(fd);
    return status;
  }
  qd.fd = fd;
  return 0;
}

int QUOR_CloseQDImageFile() {
  if (qd.fd >= 0) close(qd.fd);
  qd.fd = -1;
  qd.buffer.Clear();
  return 0;
}

std::uint8_t QUOR_ReadQDImageCodeBlock(qd_code_block block, int* percent) {
  if (qd.fd < 0) return QD_READ_FAILED;
  if (qd.code_length - qd.bytes_done <= QD_CODE_BLOCK_SIZE - 1) return QD_END_OF_BLOCKS;
  if (!ReadAt(qd.fd, qd.next_block, block)) return QD_READ_FAILED;
  qd.bytes_done += QD_CODE_BLOCK_SIZE;
  qd.next_block += QD_CODE_BLOCK_SIZE;
  if (percent != nullptr) {
    const double share = static_cast<double>(qd.bytes_done) / qd.code_length * 100.0;
    *percent = std::min(100, static_cast<int>(share));
  }
  return 0;
}

std::uint8_t QUOR_ReadQDBootBlock() { return QD_READ_FAILED; }
std::uint8_t QUOR_EraseQDBootSector() { return QD_BOOT_SECTOR_STUB; }

std::optional<std::uint32_t> qd_read_closing_total() {
  if (qd.fd < 0) return std::nullopt;
  return Word32At(qd.fd, qd.next_block);
}
