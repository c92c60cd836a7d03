// Loading the big logo, and drawing the built-in one pixel by pixel from a few shapes.
#include "pages/big_logo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <wx/image.h>

#include "pages/picture_file.h"

namespace {

const char big_logo_file[] = "big_logo.bmp";

struct Point {
  double x, y;
};

// How much of a pixel a shape covers, from its signed distance (negative inside), for soft edges.
double Coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

double SegmentDistance(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Stroke(Point p, Point a, Point b, double half_width) {
  return Coverage(SegmentDistance(p, a, b) - half_width);
}

double BadgeCoverage(Point p) {
  constexpr double radius = 18.0;
  const double cx = std::clamp(p.x, radius, kBigLogoWidth - radius);
  const double cy = std::clamp(p.y, radius, kBigLogoHeight - radius);
  return Coverage(std::hypot(p.x - cx, p.y - cy) - radius);
}

// A lattice mast whose top sends three arcs of waves to the right.
double MastCoverage(Point p) {
  constexpr Point top{52, 40}, left_foot{36, 140}, right_foot{68, 140};
  double ink = std::max(Stroke(p, top, left_foot, 1.5), Stroke(p, top, right_foot, 1.5));
  for (double y = 60; y < 140; y += 20) {
    const double spread = (y - top.y) * 16 / 100;
    ink = std::max(ink, Stroke(p, {top.x - spread, y}, {top.x + spread, y}, 1.0));
  }
  const double distance = std::hypot(p.x - top.x, p.y - top.y);
  ink = std::max(ink, Coverage(distance - 5));
  const double angle = std::atan2(p.y - top.y, p.x - top.x);
  if (std::abs(angle) < std::numbers::pi / 4.5) {
    for (const double ring : {20.0, 34.0, 48.0})
      ink = std::max(ink, Coverage(std::abs(distance - ring) - 2.0));
  }
  return ink;
}

// The client bridge: a box with three lights and its own small antenna, on a ground line.
double BridgeCoverage(Point p) {
  constexpr double left = 140, right = 200, top = 98, bottom = 132;
  const bool in_box = p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  const bool in_hole = p.x >= left + 3 && p.x <= right - 3 && p.y >= top + 3 && p.y <= bottom - 3;
  double ink = in_box && !in_hole ? 1.0 : 0.0;
  for (const double x : {152.0, 164.0, 176.0})
    ink = std::max(ink, Coverage(std::hypot(p.x - x, p.y - 115) - 3));
  ink = std::max(ink, Stroke(p, {190, top}, {190, 72}, 1.5));
  ink = std::max(ink, Coverage(std::hypot(p.x - 190, p.y - 70) - 3.5));
  ink = std::max(ink, 0.6 * Stroke(p, {24, 146}, {205, 146}, 1.5));
  return ink;
}

unsigned char Channel(double value) {
  return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
}

}  // namespace

wxBitmap BuiltInBigLogo() {
  wxImage image(kBigLogoWidth, kBigLogoHeight);
  image.InitAlpha();
  for (int y = 0; y < kBigLogoHeight; ++y) {
    for (int x = 0; x < kBigLogoWidth; ++x) {
      const Point p{x + 0.5, y + 0.5};
      const double t = (p.x / kBigLogoWidth + p.y / kBigLogoHeight) / 2;
      const double r = 22 - 8 * t, g = 64 + 70 * t, b = 140 + 30 * t;
      const double ink = std::max(MastCoverage(p), BridgeCoverage(p));
      image.SetRGB(x, y, Channel(r + (255 - r) * ink), Channel(g + (255 - g) * ink),
                   Channel(b + (255 - b) * ink));
      image.SetAlpha(x, y, Channel(255 * BadgeCoverage(p)));
    }
  }
  return wxBitmap(image);
}

// A file that is there but does not load (damaged, or no picture file at all) shows no picture;
// one that declares a picture too large to decode is treated as missing.
wxBitmap BigLogo() {
  const PictureFile file = CheckPictureFile(big_logo_file);
  if (file == PictureFile::absent || file == PictureFile::oversized) return BuiltInBigLogo();
  return LoadBmpPicture(big_logo_file, wxColour(128, 128, 128)).value_or(wxBitmap());
}
