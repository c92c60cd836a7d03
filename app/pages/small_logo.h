// The small logo of the device list window.
#pragma once

#include <wx/bitmap.h>

inline constexpr int kSmallLogoWidth = 58;
inline constexpr int kSmallLogoHeight = 30;

// "small_logo.bmp" from the working directory with grey 128, 128, 128 transparent when it can be
// read as a BMP picture of a size picture_file.h allows, otherwise the built-in picture.
wxBitmap SmallLogo();
// The built-in 58 x 30 picture: radio waves reaching a small device on a blue badge.
wxBitmap BuiltInSmallLogo();
