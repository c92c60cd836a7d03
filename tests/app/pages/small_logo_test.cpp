// The small logo: the file from the working directory when it is a readable BMP, else the picture
// drawn in code.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <wx/image.h>

#include "pages/small_logo.h"
#include "scratch_dir.h"

namespace {

using guitest::ScratchDir;

TEST(SmallLogo, BuiltInPictureIs58By30WithTransparentCorners) {
  const wxImage picture = BuiltInSmallLogo().ConvertToImage();
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetWidth(), 58);
  EXPECT_EQ(picture.GetHeight(), 30);
  ASSERT_TRUE(picture.HasAlpha());
  EXPECT_EQ(picture.GetAlpha(0, 0), 0);
  EXPECT_EQ(picture.GetAlpha(57, 29), 0);
  EXPECT_EQ(picture.GetAlpha(29, 15), 255);
  // White strokes on a blue badge: both are present.
  EXPECT_GT(picture.GetBlue(29, 2), picture.GetRed(29, 2));
  EXPECT_EQ(picture.GetRed(12, 15), 255);
}

TEST(SmallLogo, WithoutAFileTheBuiltInPictureIsUsed) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  const wxBitmap logo = SmallLogo();
  EXPECT_EQ(logo.GetWidth(), 58);
  EXPECT_EQ(logo.GetHeight(), 30);
}

TEST(SmallLogo, TheFileIsLoadedWithGrey128Transparent) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  wxImage picture(40, 20);
  picture.SetRGB(wxRect(0, 0, 40, 20), 128, 128, 128);
  picture.SetRGB(wxRect(10, 5, 20, 10), 200, 30, 30);
  ASSERT_TRUE(picture.SaveFile("small_logo.bmp", wxBITMAP_TYPE_BMP));
  const wxBitmap logo = SmallLogo();
  EXPECT_EQ(logo.GetWidth(), 40);
  EXPECT_EQ(logo.GetHeight(), 20);
  ASSERT_NE(logo.GetMask(), nullptr);
  const wxImage masked = logo.ConvertToImage();
  EXPECT_TRUE(masked.IsTransparent(0, 0));
  EXPECT_FALSE(masked.IsTransparent(15, 10));
}

TEST(SmallLogo, ADamagedFileFallsBackToTheBuiltInPicture) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  cwd.Write("small_logo.bmp", "BM this is not a bitmap");
  const wxBitmap logo = SmallLogo();
  EXPECT_EQ(logo.GetWidth(), 58);
  EXPECT_EQ(logo.GetHeight(), 30);
}

// Start-up must not wait for a writer that never comes, nor read an endless device.
TEST(SmallLogo, APipeOrADeviceIsNotReadAndTheBuiltInPictureIsUsed) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  ASSERT_EQ(mkfifo("small_logo.bmp", 0600), 0);
  EXPECT_EQ(SmallLogo().GetWidth(), 58);
  ASSERT_EQ(std::remove("small_logo.bmp"), 0);
  ASSERT_EQ(symlink("/dev/zero", "small_logo.bmp"), 0);
  EXPECT_EQ(SmallLogo().GetWidth(), 58);
}

}  // namespace
