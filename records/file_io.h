// Owned file descriptors and whole reads and writes on them, for the release-file reader and its
// writers. A read that ends early reports how far it got; its caller decides what that means.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "records/byte_order.h"

namespace fileio {

// Closes the descriptor it holds when it goes; close() does it early and reports the result.
class unique_fd {
 public:
  unique_fd() = default;
  explicit unique_fd(int fd) : fd_(fd) {}
  unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  unique_fd& operator=(unique_fd&& other) noexcept;
  unique_fd(const unique_fd&) = delete;
  unique_fd& operator=(const unique_fd&) = delete;
  ~unique_fd() { close(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // The result of close(2): 0, or -1 when it fails or nothing is held.
  int close();
  // Hands the descriptor over to the caller, who closes it.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// Reads until dst is full, the file ends or a read fails; returns the bytes read.
std::size_t read_full(int fd, bytes::Out dst);
// Reads from offset at on until dst is full, the file ends or a read fails; returns the bytes
// read. The file's own position stays where it was.
std::size_t pread_full(int fd, std::uint64_t at, bytes::Out dst);
// Writes src whole unless a write fails; returns the bytes written.
std::size_t write_full(int fd, bytes::In src);
// The size of the open file, or none when fstat fails.
std::optional<std::uint64_t> file_size(int fd);

// A regular file opened read-only, or an invalid descriptor. A named pipe, a device or a
// directory is refused without a read: opening a pipe for reading waits for a writer that may
// never come, and a device can hand out bytes without end.
unique_fd open_regular_file(const char* path);

}  // namespace fileio
