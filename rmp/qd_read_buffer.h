// Reads of the open QD image file through one window of it, so that its entries (read a byte or
// twelve at a time), its lengths and its code blocks each cost a copy instead of a system call.
#pragma once

#include <cstdint>
#include <vector>

#include "records/byte_order.h"

class QdReadBuffer {
 public:
  // Past 64 KiB, reading from the page cache no longer gets faster with size.
  static constexpr std::size_t WINDOW_SIZE = 64 * 1024;

  // Exactly out.size() bytes of the file at `at`; false when the file does not hold them all (or
  // a read fails), which is exactly when a read of the file itself would have come back short.
  bool Read(int fd, std::uint64_t at, bytes::Out out);
  // Up to `wanted` bytes (at most WINDOW_SIZE) of the file from `at` on; fewer where the file
  // ends or a read fails.
  bytes::In Window(int fd, std::uint64_t at, std::size_t wanted);
  // Forgets what was read; before another file is read, or the same one again after a change.
  void Clear() { filled_ = 0; }

 private:
  bool Holds(std::uint64_t at, std::size_t size) const {
    return at >= window_at_ && bytes::fits(filled_, at - window_at_, size);
  }

  std::vector<std::uint8_t> window_;
  std::uint64_t window_at_ = 0;  // file offset of window_[0]
  std::size_t filled_ = 0;       // bytes of window_ that hold the file
};
