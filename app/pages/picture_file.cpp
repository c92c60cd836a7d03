// Checking and loading picture files.
#include "picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

PictureFile CheckPictureFile(const char* path) {
  // Opened without waiting for a writer, so that a named pipe answers at once.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return PictureFile::absent;
  struct stat status {};
  const bool usable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      status.st_size <= kLargestPictureFile;
  close(fd);
  return usable ? PictureFile::usable : PictureFile::unusable;
}

std::optional<wxBitmap> LoadBmpPicture(const char* path, const wxColour& transparent) {
  if (CheckPictureFile(path) != PictureFile::usable) return std::nullopt;
  wxBitmap picture;
  const wxLogNull quiet;
  if (!picture.LoadFile(path, wxBITMAP_TYPE_BMP) || !picture.IsOk()) return std::nullopt;
  picture.SetMask(new wxMask(picture, transparent));
  return picture;
}
