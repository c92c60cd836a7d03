// Pictures from the working directory (the logos, the help window's tool pictures): loaded only
// from a regular file of a picture's size, so that a pipe, a device or a link to one never blocks
// or spins the utility while it starts, and only when its header declares a picture of a logo's
// size, so that a small crafted file cannot make the BMP reader allocate gigabytes.
#pragma once

#include <optional>

#include <wx/bitmap.h>
#include <wx/colour.h>

// Far above any logo or tool picture.
inline constexpr long kLargestPictureFile = 16L * 1024 * 1024;
// The longest side a picture may declare: nine times the big logo's width, twelve times its
// height. A picture at the bound decodes into 12 MiB, its bitmap about as much again.
inline constexpr int kLargestPictureSide = 2048;

enum class PictureFile { absent, unusable, oversized, usable };

// absent: the file cannot be opened for reading; unusable: it can, but it is not a regular file
// of at most kLargestPictureFile bytes; oversized: it is, but it is a BMP file whose header
// declares a width or height below 1 or above kLargestPictureSide; usable: it may be loaded.
PictureFile CheckPictureFile(const char* path);

// The BMP picture of a usable file with `transparent` made transparent; none when the file is
// not usable or does not load. No error dialog is shown.
std::optional<wxBitmap> LoadBmpPicture(const char* path, const wxColour& transparent);
