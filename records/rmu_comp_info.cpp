// Component-info entries: file layout and printing.
#include "records/rmu_comp_info.h"

#include <array>
#include <cstdio>

#include "records/field_reader.h"
#include "records/file_io.h"
#include "records/rmu_status.h"

namespace {

using comp_info_wire = std::array<std::uint8_t, RMU_COMP_INFO_SIZE>;

// Layout: entry word at 0, a zero word at 2 that is skipped, the component at 4, then the offset
// and the length.
rmu_comp_info parse_comp_info(const comp_info_wire& raw) {
  rmu_comp_info entry;
  bytes::Reader in(raw);
  bytes::In comp;
  // The buffer holds the whole entry, so none of these reads can fail.
  in.u16(entry.entry_word);
  in.skip(2);
  in.view(COMP_WIRE_SIZE, comp);
  in.u32(entry.offset);
  in.u32(entry.length);
  entry.comp = comp_ntoh_comp(comp.first<COMP_WIRE_SIZE>());
  return entry;
}

}  // namespace

// A short read yields none, and the bytes it did read stay consumed.
std::optional<rmu_comp_info> rmu_read_comp_info(int fd) {
  comp_info_wire raw{};
  if (fileio::read_full(fd, raw) != raw.size()) return std::nullopt;
  return parse_comp_info(raw);
}

int rmu_read_comp_info_list(int fd, std::vector<rmu_comp_info>& entries, std::uint64_t end) {
  entries.clear();
  FieldReader in(fd, end);
  std::uint16_t count = 0;
  // The count is checked against the bytes left before reserve, so a damaged count cannot make the
  // reservation exceed what the file holds.
  if (!in.u16(count) || !in.holds(count, RMU_COMP_INFO_SIZE)) return RMU_FILE_DAMAGED;
  std::vector<rmu_comp_info> read;
  read.reserve(count);
  for (int i = 0; i < count; ++i) {
    comp_info_wire raw{};
    if (!in.whole(raw)) return RMU_FILE_DAMAGED;
    read.push_back(parse_comp_info(raw));
  }
  // The caller's vector is replaced only after every entry has parsed; on failure it stays as
  // cleared above.
  entries = std::move(read);
  return RMU_OK;
}

int rmu_write_comp_info(int fd, const rmu_comp_info& entry) {
  std::array<std::uint8_t, 4> head{};
  std::array<std::uint8_t, 8> tail{};
  // The zero word written here is the one parse_comp_info skips.
  bytes::Writer(head).u16(entry.entry_word).u16(0);
  bytes::Writer(tail).u32(entry.offset).u32(entry.length);
  // The three pieces are written in order, and the first short write stops the rest, so a failure
  // may leave a partial entry behind.
  const bool written = fileio::write_full(fd, head) == head.size() &&
                       comp_write_comp(fd, entry.comp) == static_cast<ssize_t>(COMP_WIRE_SIZE) &&
                       fileio::write_full(fd, tail) == tail.size();
  return written ? 0 : -1;
}

void rmu_print_comp_info(const char* prefix, const rmu_comp_info& entry) {
  comp_print_comp(prefix, &entry.comp);
  std::printf("%sOffset = 0x%x (%d), Length = 0x%x (%d)\n", prefix, entry.offset,
              static_cast<int>(entry.offset), entry.length, static_cast<int>(entry.length));
}
