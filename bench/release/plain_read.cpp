// Plain read loops over a file.
#include "plain_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "records/byte_order.h"
#include "records/word_sum.h"

namespace {

constexpr std::size_t kPlainReadBuffer = 64 * 1024;

bool ReadWholeFile(const char* path, bool summed) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Static, so the 64 KiB buffer stays off the stack and is reused by every pass.
  static std::array<std::uint8_t, kPlainReadBuffer> buffer;
  // Volatile, so every sum must be stored and summing cannot be dropped as having no effect.
  static volatile std::uint32_t total;
  ssize_t n = 0;
  while ((n = read(fd, buffer.data(), buffer.size())) > 0)
    if (summed) total = total + be_word_sum(bytes::In(buffer.data(), static_cast<std::size_t>(n)));
  close(fd);
  // Zero means the end was reached; a negative read result fails the pass.
  return n == 0;
}

}  // namespace

bool PlainReads(const char* path, int summed, int unsummed) {
  // Summed passes come first: PlainReads(path, 1, 1) sums pass 0 and only reads pass 1.
  for (int pass = 0; pass < summed + unsummed; ++pass)
    if (!ReadWholeFile(path, pass < summed)) return false;
  return true;
}
