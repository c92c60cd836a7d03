// Owned file descriptors and whole reads and writes on them.
#include "records/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fileio {

unique_fd& unique_fd::operator=(unique_fd&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

int unique_fd::close() {
  if (fd_ < 0) return -1;
  return ::close(std::exchange(fd_, -1));
}

std::size_t read_full(int fd, bytes::Out dst) {
  std::size_t got = 0;
  while (got < dst.size()) {
    const ssize_t n = ::read(fd, dst.data() + got, dst.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::size_t pread_full(int fd, std::uint64_t at, bytes::Out dst) {
  std::size_t got = 0;
  while (got < dst.size()) {
    const ssize_t n =
        ::pread(fd, dst.data() + got, dst.size() - got, static_cast<off_t>(at + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::size_t write_full(int fd, bytes::In src) {
  std::size_t put = 0;
  while (put < src.size()) {
    const ssize_t n = ::write(fd, src.data() + put, src.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    put += static_cast<std::size_t>(n);
  }
  return put;
}

std::optional<std::uint64_t> file_size(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

unique_fd open_regular_file(const char* path) {
  // Without O_NONBLOCK the open of a pipe itself would block, before its kind can be seen.
  unique_fd fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat st {};
  if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Reads of a regular file never block anyway; the flag is cleared so that nothing later
  // depends on it.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {};
  return fd;
}

}  // namespace fileio
