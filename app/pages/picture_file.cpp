// Checking and loading picture files.
#include "pages/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include <wx/log.h>

namespace {

// The file header (signature, file size, reserved, data offset), the header size and the two
// sides: all the BMP reader takes before it allocates the picture.
constexpr std::size_t kBmpSizeFields = 26;
constexpr std::uint32_t kCoreHeaderSize = 12;

std::uint32_t Little32(const std::uint8_t* b) {
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
         std::uint32_t{b[3]} << 24;
}

std::uint16_t Little16(const std::uint8_t* b) {
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

bool WithinTheBound(std::int64_t side) { return side >= 1 && side <= kLargestPictureSide; }

// Whether the sides a BMP header declares lie within the bound, taken as the toolkit's BMP
// reader takes them: signed 16-bit words after a core header, signed 32-bit words after any
// other, a negative height for rows stored top down. A file without the signature or too short
// to declare its sides is not judged: the reader refuses it before it allocates anything.
bool DeclaresAPictureWithinTheBound(int fd) {
  std::array<std::uint8_t, kBmpSizeFields> header{};
  if (pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
      header[0] != 'B' || header[1] != 'M')
    return true;
  const bool core = Little32(&header[14]) == kCoreHeaderSize;
  const std::int64_t width = core ? static_cast<std::int16_t>(Little16(&header[18]))
                                  : static_cast<std::int32_t>(Little32(&header[18]));
  const std::int64_t height = core ? static_cast<std::int16_t>(Little16(&header[20]))
                                   : static_cast<std::int32_t>(Little32(&header[22]));
  return WithinTheBound(width) && WithinTheBound(height < 0 ? -height : height);
}

}  // namespace

PictureFile CheckPictureFile(const char* path) {
  // Opened without waiting for a writer, so that a named pipe answers at once.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return PictureFile::absent;
  struct stat status {};
  PictureFile found = PictureFile::unusable;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestPictureFile)
    found = DeclaresAPictureWithinTheBound(fd) ? PictureFile::usable : PictureFile::oversized;
  close(fd);
  return found;
}

std::optional<wxBitmap> LoadBmpPicture(const char* path, const wxColour& transparent) {
  if (CheckPictureFile(path) != PictureFile::usable) return std::nullopt;
  wxBitmap picture;
  const wxLogNull quiet;
  if (!picture.LoadFile(path, wxBITMAP_TYPE_BMP) || !picture.IsOk()) return std::nullopt;
  picture.SetMask(new wxMask(picture, transparent));
  return picture;
}
