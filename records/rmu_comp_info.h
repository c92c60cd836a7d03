// Component-info entries of a release file: which component each flash-record stream holds and
// where that stream lies. Reading one entry and the counted list, writing and printing one entry.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/component.h"

// Entry word, a zero word, the component, the stream's offset and its length.
inline constexpr std::size_t RMU_COMP_INFO_SIZE = 28;

struct rmu_comp_info {
  std::uint16_t entry_word = 0;  // carried, never interpreted
  component comp;
  std::uint32_t offset = 0;  // absolute file offset of the stream
  std::uint32_t length = 0;  // byte length of the stream

  bool operator==(const rmu_comp_info&) const = default;
};

// One entry at the descriptor's position; none when fewer than 28 bytes are left.
std::optional<rmu_comp_info> rmu_read_comp_info(int fd);
// The 16-bit count and that many entries, replacing entries; the list to lie before offset `end`
// (a release file's declared length). RMU_OK, or RMU_FILE_DAMAGED when the list ends before its
// count says, in the file or at `end`; entries is then left empty.
int rmu_read_comp_info_list(int fd, std::vector<rmu_comp_info>& entries,
                            std::uint64_t end = UINT64_MAX);
// 0, or -1 when the write falls short.
int rmu_write_comp_info(int fd, const rmu_comp_info& entry);
// The component line, then "Offset = ..., Length = ..." with both numbers in hex and decimal.
void rmu_print_comp_info(const char* prefix, const rmu_comp_info& entry);
