// Field reads on a release file descriptor, through a buffer and bounded by the bytes left in
// the file.
#include "records/field_reader.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "records/file_io.h"

namespace {

// A read from the page cache is no faster in larger pieces, and a tree or entry list seldom
// fills even one.
constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

FieldReader::FieldReader(int fd, std::uint64_t end) : fd_(fd) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  const std::optional<std::uint64_t> size = fileio::file_size(fd);
  if (at < 0 || !size) return;
  const std::uint64_t stop = std::min(*size, end);
  if (static_cast<std::uint64_t>(at) <= stop) {
    position_ = static_cast<std::uint64_t>(at);
    left_ = stop - position_;
  }
}

FieldReader::~FieldReader() {
  if (read_ahead_) ::lseek(fd_, static_cast<off_t>(position_), SEEK_SET);
}

bool FieldReader::fail() {
  left_ = 0;
  return false;
}

bool FieldReader::refill() {
  buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kBufferSize, left_)));
  buffer_.resize(fileio::read_full(fd_, buffer_));
  taken_ = 0;
  read_ahead_ = true;
  return !buffer_.empty();
}

bool FieldReader::whole(bytes::Out dst) {
  if (!holds(dst.size(), 1)) return fail();
  while (!dst.empty()) {
    if (taken_ == buffer_.size() && !refill()) return fail();
    const std::size_t n = std::min(dst.size(), buffer_.size() - taken_);
    std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(taken_), n, dst.begin());
    taken_ += n;
    position_ += n;
    left_ -= n;
    dst = dst.subspan(n);
  }
  return true;
}

bool FieldReader::u16(std::uint16_t& value) {
  std::array<std::uint8_t, 2> raw{};
  if (!whole(raw)) return false;
  value = *bytes::get16(raw, 0);
  return true;
}

std::optional<component> FieldReader::comp() {
  comp_wire wire{};
  if (!whole(wire)) return std::nullopt;
  return comp_ntoh_comp(wire);
}
