// Field reads on a release file descriptor, bounded by the bytes left in the file.
#include "field_reader.h"

#include <unistd.h>

#include <array>

#include "file_io.h"

FieldReader::FieldReader(int fd) : fd_(fd) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  const std::optional<std::uint64_t> size = fileio::file_size(fd);
  if (at >= 0 && size && static_cast<std::uint64_t>(at) <= *size)
    left_ = *size - static_cast<std::uint64_t>(at);
}

bool FieldReader::took(std::size_t wanted, std::size_t got) {
  if (got != wanted) {
    left_ = 0;
    return false;
  }
  left_ -= got;
  return true;
}

bool FieldReader::whole(bytes::Out dst) {
  if (!holds(dst.size(), 1)) return took(dst.size(), 0);
  return took(dst.size(), fileio::read_full(fd_, dst));
}

bool FieldReader::u16(std::uint16_t& value) {
  std::array<std::uint8_t, 2> raw{};
  if (!whole(raw)) return false;
  value = *bytes::get16(raw, 0);
  return true;
}

std::optional<component> FieldReader::comp() {
  if (!holds(1, COMP_WIRE_SIZE)) {
    took(COMP_WIRE_SIZE, 0);
    return std::nullopt;
  }
  std::optional<component> read = comp_read_comp(fd_);
  took(COMP_WIRE_SIZE, read ? COMP_WIRE_SIZE : 0);
  return read;
}
