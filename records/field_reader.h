// Reads the big-endian fields of a release file's tree and entry list from a descriptor, through
// a buffer: a tree of small fields would otherwise cost one system call per field. The bytes left
// in the file bound every count, so a count that promises more than the file holds is found
// before anything is allocated for it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/byte_order.h"
#include "records/component.h"

class FieldReader {
 public:
  // Starts at the descriptor's current position; when that or the file size cannot be taken,
  // no bytes are left and every read fails.
  explicit FieldReader(int fd);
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
  std::uint64_t left_ = 0;      // bytes of the file from position_ on
  std::vector<std::uint8_t> buffer_;
  std::size_t taken_ = 0;       // buffer_ bytes already handed out
  bool read_ahead_ = false;     // the descriptor is no longer at position_
};
