// Read-ahead of flash-record streams.
#include "records/read_ahead.h"

#include <algorithm>

#include "records/file_io.h"

bytes::In RecordReadAhead::Fetch(int fd, std::uint64_t at, std::uint64_t stream_left) {
  // A hit needs the whole record inside the current block. With a block at 0 holding 64 records,
  // offset 63*1036 is served from memory, while 64*1036 triggers a fresh read starting there.
  if (at >= block_at_ && at - block_at_ + MREC_SIZE <= block_.size())
    return bytes::In(block_).subspan(at - block_at_, MREC_SIZE);
  const std::uint64_t wanted =
      std::max<std::uint64_t>(MREC_SIZE, std::min<std::uint64_t>(BLOCK_SIZE, stream_left));
  block_.resize(wanted);
  block_at_ = at;
  block_.resize(fileio::pread_full(fd, at, block_));
  return bytes::In(block_).first(std::min(block_.size(), MREC_SIZE));
}

void RecordReadAhead::Clear() { block_.clear(); }
