// Picture files whose header declares more than a logo could ever need are refused before they
// are decoded: the logos then show their built-in pictures, as for a missing file. Pictures up
// to the bound load as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pages/big_logo.h"
#include "pages/picture_file.h"
#include "pages/small_logo.h"
#include "scratch_dir.h"

namespace {

using guitest::ScratchDir;

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;

// A BMP file written byte by byte: the 14-byte file header, then either the 40-byte info header
// (32-bit sides) or the 12-byte core header (16-bit sides), the palette and the pixel bytes.
struct Bmp {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t bits = 24;
  std::uint32_t compression = kUncompressed;
  bool core_header = false;
  int palette_entries = 0;
  std::string pixels;
};

void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Encode(const Bmp& bmp) {
  const std::uint32_t header_size = bmp.core_header ? 12 : 40;
  const std::uint32_t palette_size = bmp.palette_entries * (bmp.core_header ? 3 : 4);
  const std::uint32_t data_at = 14 + header_size + palette_size;
  std::string out = "BM";
  Put(out, data_at + bmp.pixels.size(), 4);
  Put(out, 0, 4);
  Put(out, data_at, 4);
  Put(out, header_size, 4);
  if (bmp.core_header) {
    Put(out, static_cast<std::uint16_t>(bmp.width), 2);
    Put(out, static_cast<std::uint16_t>(bmp.height), 2);
    Put(out, 1, 2);
    Put(out, bmp.bits, 2);
  } else {
    Put(out, static_cast<std::uint32_t>(bmp.width), 4);
    Put(out, static_cast<std::uint32_t>(bmp.height), 4);
    Put(out, 1, 2);
    Put(out, bmp.bits, 2);
    Put(out, bmp.compression, 4);
    Put(out, bmp.pixels.size(), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, bmp.palette_entries, 4);
    Put(out, 0, 4);
  }
  for (int i = 0; i < bmp.palette_entries; ++i)
    Put(out, static_cast<std::uint32_t>(i * 0x010101), bmp.core_header ? 3 : 4);
  return out + bmp.pixels;
}

// Uncompressed rows of `bits` per pixel, each padded to four bytes, all of one value.
std::string Rows(std::int64_t width, std::int64_t rows, int bits) {
  const std::int64_t row_bytes = (width * bits + 31) / 32 * 4;
  return std::string(static_cast<std::size_t>(row_bytes * rows), '\x40');
}

// Run-length encoded 8-bit rows of one colour, in runs of at most 255 pixels.
std::string RunLengthRows(int width, int rows) {
  std::string out;
  for (int row = 0; row < rows; ++row) {
    for (int left = width; left > 0; left -= 255) {
      out.push_back(static_cast<char>(std::min(left, 255)));
      out.push_back('\x07');
    }
    out.append("\x00\x00", 2);  // end of row
  }
  return out.append("\x00\x01", 2);  // end of the picture
}

Bmp RunLength(int width, int height, std::string pixels) {
  return {width, height, 8, kRunLength8, false, 256, std::move(pixels)};
}

Bmp Uncompressed(std::int32_t width, std::int32_t height, bool with_pixels = true) {
  const std::int64_t rows = height < 0 ? -std::int64_t{height} : height;
  return {width, height, 24, kUncompressed, false, 0,
          with_pixels ? Rows(width, rows, 24) : std::string()};
}

constexpr int kPast = kLargestPictureSide + 1;

struct Refused {
  const char* what;
  Bmp bmp;
};

TEST(PictureFile, AHeaderDeclaringASideBelowOneOrAboveTheBoundIsNotDecoded) {
  const Refused cases[] = {
      {"run-length encoded, 16000 x 16000 in about a kilobyte",
       RunLength(16000, 16000, std::string("\x00\x01", 2))},
      {"54 bytes declaring 20000 x 20000", Uncompressed(20000, 20000, false)},
      {"32767 x 32767", Uncompressed(32767, 32767, false)},
      {"one column past the bound", Uncompressed(kPast, 1)},
      {"one row past the bound", Uncompressed(1, kPast)},
      {"top down, one row past the bound", Uncompressed(1, -kPast)},
      {"the most negative height", Uncompressed(1, std::numeric_limits<std::int32_t>::min(), false)},
      {"a negative width", Uncompressed(-16, 16, false)},
      {"zero columns", Uncompressed(0, 16, false)},
      {"zero rows", Uncompressed(16, 0, false)},
      {"a core header declaring 20000 x 20000", {20000, 20000, 24, kUncompressed, true, 0, {}}},
  };
  for (const Refused& c : cases) {
    const ScratchDir cwd(ScratchDir::Cwd::enter);
    const std::string bytes = Encode(c.bmp);
    const auto path = cwd.Write("picture.bmp", bytes);
    cwd.Write("small_logo.bmp", bytes);
    cwd.Write("big_logo.bmp", bytes);
    EXPECT_EQ(CheckPictureFile(path.c_str()), PictureFile::oversized) << c.what;
    EXPECT_FALSE(LoadBmpPicture(path.c_str(), wxColour(128, 128, 128))) << c.what;
    EXPECT_EQ(SmallLogo().GetSize(), wxSize(kSmallLogoWidth, kSmallLogoHeight)) << c.what;
    EXPECT_EQ(BigLogo().GetSize(), wxSize(kBigLogoWidth, kBigLogoHeight)) << c.what;
  }
}

struct Loaded {
  const char* what;
  Bmp bmp;
  wxSize size;
};

TEST(PictureFile, PicturesUpToTheBoundLoad) {
  constexpr int kSide = kLargestPictureSide;
  const Loaded cases[] = {
      {"run-length encoded at the bound", RunLength(kSide, kSide, RunLengthRows(kSide, kSide)),
       wxSize(kSide, kSide)},
      {"top down at the bound", {kSide, -kSide, 1, kUncompressed, false, 2, Rows(kSide, kSide, 1)},
       wxSize(kSide, kSide)},
      {"one pixel", Uncompressed(1, 1), wxSize(1, 1)},
      {"a core header", {4, 2, 24, kUncompressed, true, 0, Rows(4, 2, 24)}, wxSize(4, 2)},
  };
  for (const Loaded& c : cases) {
    const ScratchDir cwd(ScratchDir::Cwd::enter);
    const auto path = cwd.Write("picture.bmp", Encode(c.bmp));
    EXPECT_EQ(CheckPictureFile(path.c_str()), PictureFile::usable) << c.what;
    const auto picture = LoadBmpPicture(path.c_str(), wxColour(128, 128, 128));
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(picture->GetSize(), c.size) << c.what;
  }
}

// Files the size check does not judge: they are no BMP file or too short to declare a size, and
// the BMP reader refuses them before it allocates anything. They are not oversized, so the big
// logo still shows nothing for them.
TEST(PictureFile, AFileWithoutABmpHeaderIsLeftToTheReader) {
  const std::string large = Encode(Uncompressed(20000, 20000, false));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"another signature", "PN" + large.substr(2)},
      {"cut before the height", large.substr(0, 25)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    const ScratchDir cwd(ScratchDir::Cwd::enter);
    const auto path = cwd.Write("big_logo.bmp", c.bytes);
    EXPECT_EQ(CheckPictureFile(path.c_str()), PictureFile::usable) << c.what;
    EXPECT_FALSE(LoadBmpPicture(path.c_str(), wxColour(128, 128, 128))) << c.what;
    EXPECT_FALSE(BigLogo().IsOk()) << c.what;
  }
}

}  // namespace
