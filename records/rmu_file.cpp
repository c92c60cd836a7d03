// The release-file reader: opening and verifying, listing, seeking and reading flash records.
#include "records/rmu_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "records/word_sum.h"

namespace {

struct MagicOutcome {
  const char* magic;
  int status;
};
// The first 16 bytes are matched against each known magic in turn, and each known magic maps to
// its own status.
constexpr MagicOutcome magic_outcomes[] = {
    {RMU_MAGIC_TEXT, RMU_OK},
    {RMU_OLD_MAGIC_TEXT, RMU_OLD_MAGIC},
};

// Reads at the descriptor's current position; a file shorter than the magic gives RMU_BAD_MAGIC.
int check_magic(int fd) {
  std::array<std::uint8_t, RMU_MAGIC_SIZE> magic{};
  if (fileio::read_full(fd, magic) != magic.size()) return RMU_BAD_MAGIC;
  for (const MagicOutcome& known : magic_outcomes)
    if (std::memcmp(magic.data(), known.magic, RMU_MAGIC_SIZE) == 0) return known.status;
  return RMU_BAD_MAGIC;
}

// Large enough that the sum runs at memory speed, a multiple of 4 so that no word straddles two
// chunks.
constexpr std::size_t CHECKSUM_CHUNK = 64 * 1024;

// The sum of the words in [RMU_HEADER_SIZE, length), or none when the file ends early.
std::optional<std::uint32_t> sum_body(int fd, std::uint32_t length) {
  if (::lseek(fd, RMU_HEADER_SIZE, SEEK_SET) < 0) return std::nullopt;
  std::vector<std::uint8_t> chunk(CHECKSUM_CHUNK);
  // Only whole words after the header are summed: a length of 35 gives (35-24)/4*4 = 8 bytes,
  // leaving the last 3 bytes outside the sum.
  std::uint64_t left = (length - RMU_HEADER_SIZE) / 4 * 4;
  std::uint32_t sum = 0;
  while (left > 0) {
    const bytes::Out part = bytes::Out(chunk).first(std::min<std::uint64_t>(left, chunk.size()));
    if (fileio::read_full(fd, part) != part.size()) return std::nullopt;
    // Each chunk's word sum is added with 32-bit wraparound, matching a single sum over the whole
    // range.
    sum += be_word_sum(part);
    left -= part.size();
  }
  return sum;
}

// Every allocation of the reader is bounded by its limits, yet the machine may still refuse one:
// the file is then refused as a damaged one.
template <class Step>
int DamagedWhenMemoryRunsOut(Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return RMU_FILE_DAMAGED;
  }
}

}  // namespace

const gate& rmu_file_gate() {
  // The gate is built once, on the first call, and the same object is returned afterwards.
  static const gate file_gate = [] {
    gate g;
    g.type = S_GATE;
    g.kind = SW_COMP_RMU_FILE;
    g.option = SW_COPT_MAIN_NONE;
    g.min_major = g.max_major = 1;
    g.min_minor = g.max_minor = 0;
    return g;
  }();
  return file_gate;
}

int rmu_validate_checksum(rmu_file& file) {
  const int fd = file.fd.get();
  std::array<std::uint8_t, 8> header{};
  // The declared length and the stored checksum are the two big-endian words that follow the
  // magic.
  if (::lseek(fd, RMU_MAGIC_SIZE, SEEK_SET) < 0 || fileio::read_full(fd, header) != header.size())
    return RMU_FILE_DAMAGED;
  const std::uint32_t length = *bytes::get32(header, 0);
  const std::uint32_t stored = *bytes::get32(header, 4);
  const std::optional<std::uint64_t> size = fileio::file_size(fd);
  // The length must cover the header and may not exceed the file's size. A larger file is
  // accepted, and its bytes past the length are neither summed nor read by the tree and list
  // readers.
  if (length < RMU_HEADER_SIZE || !size || length > *size) return RMU_FILE_DAMAGED;
  const std::optional<std::uint32_t> sum = sum_body(fd, length);
  if (!sum || *sum != stored) return RMU_FILE_DAMAGED;
  // The length is kept only once the checksum matches.
  file.length = length;
  return ::lseek(fd, RMU_HEADER_SIZE, SEEK_SET) < 0 ? RMU_FILE_DAMAGED : RMU_OK;
}

int RMU_OpenFile(const char* path, std::unique_ptr<rmu_file>& file) {
  file.reset();
  return DamagedWhenMemoryRunsOut([&] {
    auto opened = std::make_unique<rmu_file>();
    opened->fd = fileio::open_regular_file(path);
    if (!opened->fd.valid()) return RMU_CANNOT_OPEN;
    // The order matters: the magic, then the checksum, which leaves the position after the header,
    // where the file's own component is read. Its gate status, 7 to 12, is returned as it stands.
    if (const int status = check_magic(opened->fd.get()); status != RMU_OK) return status;
    if (const int status = rmu_validate_checksum(*opened); status != RMU_OK) return status;
    const std::optional<component> own = comp_read_comp(opened->fd.get());
    if (const int status = rmu_tree_gate_comp(rmu_file_gate(), own); status != GATE_PASSES)
      return status;
    // tree_offset is set only here, after every check, and RMU_GetCompList treats a zero
    // tree_offset as a handle that is not open.
    opened->tree_offset = RMU_TREE_OFFSET;
    file = std::move(opened);
    return RMU_OK;
  });
}

int RMU_CloseFile(std::unique_ptr<rmu_file> file) { return file ? file->fd.close() : -1; }

int RMU_GetCompList(rmu_file& file, std::span<const component> device,
                    std::vector<component>& list) {
  if (file.tree_offset == 0) return RMU_NO_TREE;
  return DamagedWhenMemoryRunsOut([&] {
    const int fd = file.fd.get();
    if (::lseek(fd, file.tree_offset, SEEK_SET) < 0) return RMU_FILE_DAMAGED;
    const std::optional<rmu_node> tree = rmu_tree_read_node(fd, file.length);
    if (!tree) return RMU_FILE_DAMAGED;
    // The entry list starts right where the tree ends, so its offset is taken from the position
    // after the tree is read.
    const off_t after_tree = ::lseek(fd, 0, SEEK_CUR);
    if (after_tree < 0) return RMU_FILE_DAMAGED;
    file.list_offset = after_tree;

    std::array<component, RMU_MAX_COMP_LIST> collected{};
    int count = 0;
    rmu_tree_test_node(*tree, device, collected, count);
    // collect keeps counting past the array, so a count above its size means the tree selected too
    // many components; list is then left untouched.
    if (count > RMU_MAX_COMP_LIST) return RMU_FILE_DAMAGED;
    list.assign(collected.begin(), collected.begin() + count);
    return RMU_OK;
  });
}

int RMU_SeekComp(rmu_file& file, const component& comp) {
  // The selection and the read-ahead are cleared first, so a failed seek leaves nothing selected.
  file.selected.reset();
  file.read_ahead.Clear();
  if (file.list_offset == 0) return RMU_NO_LIST;
  return DamagedWhenMemoryRunsOut([&] {
    const int fd = file.fd.get();
    if (::lseek(fd, file.list_offset, SEEK_SET) < 0) return RMU_FILE_DAMAGED;
    // The entry list is read and cached on the first seek; later seeks reuse it.
    if (!file.entries) {
      std::vector<rmu_comp_info> entries;
      if (rmu_read_comp_info_list(fd, entries, file.length) != RMU_OK) return RMU_FILE_DAMAGED;
      file.entries = std::move(entries);
    }
    const std::vector<rmu_comp_info>& entries = *file.entries;
    // The last entry holding the component wins.
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const rmu_comp_info& e) {
      return comp_compare_comp(e.comp, comp) == 0;
    });
    if (found == entries.rend()) return RMU_COMP_NOT_FOUND;
    // A stream that runs past the end of the file is still selected: its reads stop at the end of
    // the file, and the record cut short there is the short record that stops the update.
    if (::lseek(fd, found->offset, SEEK_SET) < 0) return RMU_FILE_DAMAGED;
    // Converts the reverse iterator to an index: with 5 entries and a match on the last one,
    // rend()-found is 5, and minus 1 gives index 4.
    file.selected = static_cast<std::size_t>(entries.rend() - found) - 1;
    file.stream_position = found->offset;
    return RMU_OK;
  });
}

int RMU_ReadFlashData(rmu_file& file, const component& comp, mrec& rec, int& percent) {
  return DamagedWhenMemoryRunsOut([&] {
    if (!file.selected) return RMU_NOT_SELECTED;
    const rmu_comp_info& entry = (*file.entries)[*file.selected];
    if (comp_compare_comp(comp, entry.comp) != 0) return RMU_NOT_SELECTED;
    // stream_position also advances over short reads, so consumed counts every byte handed out
    // from this stream.
    const std::uint64_t consumed = file.stream_position - entry.offset;
    if (consumed >= entry.length) {
      percent = 100;
      return RMU_END_OF_COMP;
    }
    const bytes::In got =
        file.read_ahead.Fetch(file.fd.get(), file.stream_position, entry.length - consumed);
    file.stream_position += got.size();
    if (got.size() < MREC_SIZE) return RMU_SHORT_MREC;
    // With a 10-record stream of 10360 bytes, the first record gives (0+1036)*100/10360 = 10. A
    // 1000-byte stream gives 103 on its one record, which is capped at 100.
    const std::uint64_t share = (consumed + MREC_SIZE) * 100 / entry.length;
    percent = static_cast<int>(std::min<std::uint64_t>(share, 100));
    mrec_from_wire(got.first<MREC_SIZE>(), rec);
    // Position and percent are already advanced, so a checksum failure still moves the next call
    // to the following record.
    return mrec_sum(rec) == rec.checksum ? RMU_OK : RMU_MREC_CHECKSUM;
  });
}
