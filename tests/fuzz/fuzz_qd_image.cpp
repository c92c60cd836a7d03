// Any QD image file: open it with every output, read its code blocks to the end, read the closing
// total, close it; all judged against the file's layout read plainly here: the open's status, what
// each output then holds (a word the open does not write keeps its earlier value), every block
// and its percent, the status that ends them, the closing total. No read may leave its buffers
// and no descriptor may stay open: after a refused open, and after the close.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "rmp/qd_image.h"
#include "rmp/qd_image_reader.h"

namespace {

constexpr std::uint32_t kUntouched = 0xA5A5A5A5;

struct Outputs {
  Outputs() {
    for (std::span<std::uint32_t> words : All()) std::fill(words.begin(), words.end(), kUntouched);
  }
  std::array<std::span<std::uint32_t>, 7> All() {
    return {id83, id21, id5, id20, id3, id6, id4};
  }
  bool operator==(const Outputs&) const = default;

  qd_id83_record id83;
  qd_id_list id21;
  qd_id_record id5, id20;
  qd_id_list id3, id6, id4;
};

// The file's bytes; every read says first whether the file holds it.
class Image {
 public:
  explicit Image(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Has(std::uint64_t at, std::uint64_t size) const {
    return at <= bytes_.size() && size <= bytes_.size() - at;
  }
  std::uint8_t Byte(std::uint64_t at) const { return bytes_[at]; }
  std::uint16_t Half(std::uint64_t at) const {
    return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  std::uint32_t Word(std::uint64_t at) const {
    return std::uint32_t{Half(at)} << 16 | Half(at + 2);
  }
  const std::uint8_t* At(std::uint64_t at) const { return bytes_.data() + at; }

 private:
  std::span<const std::uint8_t> bytes_;
};

struct Opened {
  std::uint8_t status;
  std::uint64_t first_block = 0;
  std::uint32_t code_length = 0;
};

// Kind-3 entries fill the output that their class and id name: class 0 id 83, class 1 ids 5 and
// 20, class 2 the lists 21, 3, 6 and 4 with at most five triples each.
void Fill(Outputs& out, std::uint16_t cls, std::uint16_t id, std::uint32_t a, std::uint32_t b,
          std::uint32_t c) {
  if (cls == 0 && id == 83) out.id83 = {83, a, b, c};
  if (cls == 1 && id == 5) out.id5 = {5, 0, a, b, c};
  if (cls == 1 && id == 20) out.id20 = {20, 0, a, b, c};
  qd_id_list* list = cls != 2   ? nullptr
                     : id == 21 ? &out.id21
                     : id == 3  ? &out.id3
                     : id == 6  ? &out.id6
                     : id == 4  ? &out.id4
                                : nullptr;
  if (list == nullptr || (*list)[2] >= 5) return;
  qd_id_list& l = *list;
  l[0] = id;
  l[1] = 1;
  l[3 + 3 * l[2]] = a;
  l[4 + 3 * l[2]] = b;
  l[5 + 3 * l[2]] = c;
  ++l[2];
}

// The magic, the checksum over the words from offset 20, the entry area, two skipped sections,
// the boot block and the code length, each length a big-endian word.
Opened ExpectOpen(const Image& file, Outputs& out) {
  static constexpr char kMagic[] = "KVQZrmufKvQzRMUf";
  if (!file.Has(0, 16) || std::memcmp(file.At(0), kMagic, 16) != 0) return {QD_FORMAT_ERROR};
  if (!file.Has(16, 4)) return {QD_READ_FAILED};
  std::uint32_t sum = 0;
  for (std::uint64_t at = 20; file.Has(at, 4); at += 4) sum += file.Word(at);
  if (sum != file.Word(16)) return {QD_FORMAT_ERROR};
  if (!file.Has(20, 4)) return {QD_READ_FAILED};
  // Cleared: every word but the id of the records and the id and the 1 of the lists.
  std::fill(out.id83.begin() + 1, out.id83.end(), 0);
  for (qd_id_record* r : {&out.id5, &out.id20}) std::fill(r->begin() + 2, r->end(), 0);
  for (qd_id_list* l : {&out.id21, &out.id3, &out.id6, &out.id4})
    std::fill(l->begin() + 2, l->end(), 0);
  std::uint64_t at = 24;
  for (std::uint32_t left = file.Word(20); left > 0; left -= 12, at += 12) {
    if (left < 12) return {QD_FORMAT_ERROR};
    if (!file.Has(at, 1)) return {QD_READ_FAILED};
    if (file.Byte(at) != 12) return {QD_FORMAT_ERROR};
    if (!file.Has(at + 1, 1)) return {QD_READ_FAILED};
    if (file.Byte(at + 1) != 3) continue;
    if (!file.Has(at, 12)) return {QD_READ_FAILED};
    if (file.Half(at + 2) > 2) return {QD_FORMAT_ERROR};
    Fill(out, file.Half(at + 2), file.Half(at + 4), file.Half(at + 6), file.Half(at + 8),
         file.Half(at + 10));
  }
  for (int skipped = 0; skipped < 3; ++skipped) {  // the two sections and the boot block
    if (!file.Has(at, 4)) return {QD_READ_FAILED};
    at += 4 + std::uint64_t{file.Word(at)};
  }
  if (!file.Has(at, 4)) return {QD_READ_FAILED};
  return {0, at + 4, file.Word(at)};
}

// The lowest descriptor number free: the one the next open gets.
int LowestFreeDescriptor(int any_open) {
  const int probe = dup(any_open);
  close(probe);
  return probe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("qd-image", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int free_before = LowestFreeDescriptor(fd);
  const Image file({data, size});
  Outputs got, expected;
  const Opened opened = ExpectOpen(file, expected);
  const std::uint8_t status = QUOR_OpenQDImageFile(path.c_str(), &got.id83, &got.id21, &got.id5,
                                                   &got.id20, &got.id3, &got.id6, &got.id4);
  if (status != opened.status || got != expected) __builtin_trap();
  if (status != 0 && LowestFreeDescriptor(fd) != free_before) __builtin_trap();
  if (status == 0) {
    std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
    std::uint64_t next = opened.first_block;
    std::uint32_t done = 0;
    int percent = 0;
    std::uint8_t read = 0;
    while ((read = QUOR_ReadQDImageCodeBlock(block, &percent)) == 0) {
      // A block is handed out while the code length leaves 1036 bytes, and the file holds them.
      if (opened.code_length - done < QD_CODE_BLOCK_SIZE || !file.Has(next, QD_CODE_BLOCK_SIZE) ||
          std::memcmp(block.data(), file.At(next), block.size()) != 0)
        __builtin_trap();
      next += QD_CODE_BLOCK_SIZE;
      done += QD_CODE_BLOCK_SIZE;
      const double share = static_cast<double>(done) / opened.code_length * 100.0;
      if (percent != std::min(100, static_cast<int>(share))) __builtin_trap();
    }
    const std::uint8_t end =
        opened.code_length - done < QD_CODE_BLOCK_SIZE ? QD_END_OF_BLOCKS : QD_READ_FAILED;
    if (read != end) __builtin_trap();
    const std::optional<std::uint32_t> total =
        file.Has(next, 4) ? std::optional(file.Word(next)) : std::nullopt;
    if (qd_read_closing_total() != total) __builtin_trap();
    if (got.id21[2] > 5 || got.id3[2] > 5 || got.id6[2] > 5 || got.id4[2] > 5) __builtin_trap();
  }
  QUOR_CloseQDImageFile();
  if (LowestFreeDescriptor(fd) != free_before) __builtin_trap();
  close(fd);
  return 0;
}
