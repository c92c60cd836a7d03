// Pictures from the working directory (the logos, the help window's tool pictures): loaded only
// from a regular file of a picture's size, so that a pipe, a device or a link to one never blocks
// or spins the utility while it starts.
#pragma once

#include <optional>

#include <wx/bitmap.h>
#include <wx/colour.h>

// Far above any logo or tool picture.
inline constexpr long kLargestPictureFile = 16L * 1024 * 1024;

enum class PictureFile { absent, unusable, usable };

// absent: the file cannot be opened for reading; unusable: it can, but it is not a regular file
// of at most kLargestPictureFile bytes; usable: it may be loaded.
PictureFile CheckPictureFile(const char* path);

// The BMP picture of a usable file with `transparent` made transparent; none when the file is
// not usable or does not load. No error dialog is shown.
std::optional<wxBitmap> LoadBmpPicture(const char* path, const wxColour& transparent);
