// Loading the small logo, and drawing the built-in one pixel by pixel.
#include "pages/small_logo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <wx/image.h>

#include "pages/picture_file.h"

namespace {

const char small_logo_file[] = "small_logo.bmp";

struct Rgb {
  double r, g, b;
};

// How far inside a rounded rectangle a pixel centre lies, as a 0..1 coverage for soft edges.
double BadgeCoverage(double x, double y) {
  constexpr double radius = 7.0;
  const double cx = std::clamp(x, radius, kSmallLogoWidth - radius);
  const double cy = std::clamp(y, radius, kSmallLogoHeight - radius);
  const double outside = std::hypot(x - cx, y - cy) - radius;
  return std::clamp(0.5 - outside, 0.0, 1.0);
}

// White strokes: a transmitter dot, three wave arcs and a small device box to their right.
double StrokeCoverage(double x, double y) {
  const double dx = x - 12.0, dy = y - 15.0;
  const double distance = std::hypot(dx, dy);
  double ink = std::clamp(3.0 - distance, 0.0, 1.0);
  const double angle = std::abs(std::atan2(dy, dx));
  if (angle < std::numbers::pi / 3.5 && dx > 0) {
    for (const double ring : {7.0, 12.0, 17.0})
      ink = std::max(ink, std::clamp(1.6 - std::abs(distance - ring), 0.0, 1.0));
  }
  const bool in_box = x >= 37 && x <= 51 && y >= 9 && y <= 21;
  const bool in_hole = x >= 39 && x <= 49 && y >= 11 && y <= 19;
  const bool on_light = x >= 41 && x <= 43 && y >= 14 && y <= 16;
  if ((in_box && !in_hole) || on_light) ink = 1.0;
  return ink;
}

Rgb BadgeColour(double y) {
  const double t = y / kSmallLogoHeight;
  return {24 + 10 * t, 110 - 55 * t, 190 - 80 * t};
}

unsigned char Channel(double value) {
  return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

wxBitmap BuiltInSmallLogo() {
  wxImage image(kSmallLogoWidth, kSmallLogoHeight);
  image.InitAlpha();
  for (int y = 0; y < kSmallLogoHeight; ++y) {
    for (int x = 0; x < kSmallLogoWidth; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const Rgb base = BadgeColour(py);
      const double ink = StrokeCoverage(px, py);
      image.SetRGB(x, y, Channel(base.r + (255 - base.r) * ink),
                   Channel(base.g + (255 - base.g) * ink), Channel(base.b + (255 - base.b) * ink));
      image.SetAlpha(x, y, Channel(255 * BadgeCoverage(px, py)));
    }
  }
  return wxBitmap(image);
}

// A file that does not load falls back to the built-in picture.
wxBitmap SmallLogo() {
  return LoadBmpPicture(small_logo_file, wxColour(128, 128, 128)).value_or(BuiltInSmallLogo());
}
