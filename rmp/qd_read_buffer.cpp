// The QD image file's read window.
#include "rmp/qd_read_buffer.h"

#include <algorithm>

#include "records/file_io.h"

// On a miss the whole window is reloaded starting exactly at `at`. Near the end of the file,
// filled_ can come back smaller than WINDOW_SIZE.
bytes::In QdReadBuffer::Window(int fd, std::uint64_t at, std::size_t wanted) {
  wanted = std::min(wanted, WINDOW_SIZE);
  if (!Holds(at, wanted)) {
    window_.resize(WINDOW_SIZE);
    window_at_ = at;
    filled_ = fileio::pread_full(fd, at, window_);
  }
  // After a reload, from is 0. After a hit, Holds has shown that from plus wanted is within
  // filled_, so filled_ - from never wraps.
  const std::size_t from = static_cast<std::size_t>(at - window_at_);
  return bytes::In(window_).subspan(from, std::min(wanted, filled_ - from));
}

bool QdReadBuffer::Read(int fd, std::uint64_t at, bytes::Out out) {
  // Reads bigger than the window bypass it and leave its contents as they were.
  if (out.size() > WINDOW_SIZE) return fileio::pread_full(fd, at, out) == out.size();
  const bytes::In got = Window(fd, at, out.size());
  std::copy(got.begin(), got.end(), out.begin());
  return got.size() == out.size();
}
