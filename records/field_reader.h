// Reads the big-endian fields of a release file's tree and entry list from a descriptor. The
// bytes left in the file bound every count, so a count that promises more than the file holds is
// found before anything is allocated for it.
#pragma once

#include <cstdint>
#include <optional>

#include "byte_order.h"
#include "component.h"

class FieldReader {
 public:
  // Starts at the descriptor's current position; when that or the file size cannot be taken,
  // no bytes are left and every read fails.
  explicit FieldReader(int fd);

  // Each read takes the whole field or fails; after a failure the reader is of no further use.
  bool u16(std::uint16_t& value);
  bool whole(bytes::Out dst);
  std::optional<component> comp();

  // Whether count items of each bytes can still follow.
  bool holds(std::size_t count, std::size_t each) const { return count <= left_ / each; }

 private:
  bool took(std::size_t wanted, std::size_t got);

  int fd_;
  std::uint64_t left_ = 0;
};
