// Reads a flash-record stream ahead in large blocks, each with one pread, so that each record
// costs a copy instead of two system calls.
#pragma once

#include <cstdint>
#include <vector>

#include "records/byte_order.h"
#include "records/mrec.h"

class RecordReadAhead {
 public:
  // Records per block: 64 records are about 64 KiB, where reading from the page cache no longer
  // gets faster with size.
  static constexpr std::size_t BLOCK_SIZE = 64 * MREC_SIZE;

  // The MREC_SIZE bytes of the file at offset at, or as many of them as the file holds. A block
  // read takes at most what is left of the stream (stream_left), but always one whole record,
  // so a record is read from the file exactly as a single read of it would.
  bytes::In Fetch(int fd, std::uint64_t at, std::uint64_t stream_left);
  void Clear();

 private:
  std::vector<std::uint8_t> block_;
  std::uint64_t block_at_ = 0;  // file offset of block_[0]
};
