// Reads the big-endian fields of a release file's tree and entry list from a descriptor, through
// a buffer: a tree of small fields would otherwise cost one system call per field. The bytes left
// before the reader's end bound every count, so a count that promises more than the file holds is
// found before anything is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/byte_order.h"
#include "records/component.h"

// Takes `count` from what a budget still allows; false, with nothing taken, when it allows less.
// Counts are taken from their budget before room is made for what they count.
inline bool take_from(std::size_t& budget, std::size_t count) {
  if (count > budget) return false;
  budget -= count;
  return true;
}

class FieldReader {
 public:
  // Starts at the descriptor's current position and ends at offset `end` or at the end of the
  // file, whichever comes first; when the position or the file size cannot be taken, or the
  // position lies past the end, no bytes are left and every read fails.
  explicit FieldReader(int fd, std::uint64_t end = UINT64_MAX);
  // Leaves the descriptor just after the last field taken, where a reader without a buffer
  // would have left it.
  ~FieldReader();
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // Each read takes the whole field or fails; after a failure the reader is of no further use.
  bool u16(std::uint16_t& value);
  bool whole(bytes::Out dst);
  std::optional<component> comp();

  // Whether count items of each bytes can still follow.
  bool holds(std::size_t count, std::size_t each) const { return count <= left_ / each; }
  std::uint64_t left() const { return left_; }

 private:
  bool fail();
  bool refill();

  int fd_;
  std::uint64_t position_ = 0;  // file offset of the next field
  std::uint64_t left_ = 0;      // bytes from position_ up to the reader's end
  std::vector<std::uint8_t> buffer_;
  std::size_t taken_ = 0;       // buffer_ bytes already handed out
  bool read_ahead_ = false;     // the descriptor is no longer at position_
};
