// The large picture at the top of the logo page.
#pragma once

#include <wx/bitmap.h>

inline constexpr int kBigLogoWidth = 229;
inline constexpr int kBigLogoHeight = 164;

// "big_logo.bmp" from the working directory, loaded as a BMP picture with grey 128, 128, 128
// transparent, whenever that file can be opened: a file that does not load then shows nothing
// rather than the built-in picture. Without the file, or when its header declares a picture
// larger than picture_file.h allows, the built-in picture.
wxBitmap BigLogo();
// The built-in 229 x 164 picture: a mast sending waves across to a client bridge, on a blue badge.
wxBitmap BuiltInBigLogo();
