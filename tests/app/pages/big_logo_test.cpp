// The big logo of the logo page: the file from the working directory whenever it exists, else the
// picture drawn in code; and the texts of the page's version lines.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <wx/image.h>

#include "pages/big_logo.h"
#include "pages/branding.h"
#include "pages/logo_texts.h"
#include "scratch_dir.h"

namespace {

using guitest::ScratchDir;

TEST(BigLogo, BuiltInPictureIs229By164WithRoundedTransparentCorners) {
  const wxImage picture = BuiltInBigLogo().ConvertToImage();
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetWidth(), 229);
  EXPECT_EQ(picture.GetHeight(), 164);
  ASSERT_TRUE(picture.HasAlpha());
  EXPECT_EQ(picture.GetAlpha(0, 0), 0);
  EXPECT_EQ(picture.GetAlpha(228, 163), 0);
  EXPECT_EQ(picture.GetAlpha(114, 82), 255);
  // White strokes (the mast's top) on a blue badge.
  EXPECT_EQ(picture.GetRed(52, 40), 255);
  EXPECT_GT(picture.GetBlue(114, 10), picture.GetRed(114, 10));
}

TEST(BigLogo, WithoutAFileTheBuiltInPictureIsUsed) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  EXPECT_EQ(BigLogo().GetSize(), wxSize(229, 164));
}

TEST(BigLogo, TheFileIsLoadedWithGrey128Transparent) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  wxImage picture(60, 40);
  picture.SetRGB(wxRect(0, 0, 60, 40), 128, 128, 128);
  picture.SetRGB(wxRect(10, 10, 30, 20), 20, 200, 20);
  ASSERT_TRUE(picture.SaveFile("big_logo.bmp", wxBITMAP_TYPE_BMP));
  const wxBitmap logo = BigLogo();
  EXPECT_EQ(logo.GetSize(), wxSize(60, 40));
  ASSERT_NE(logo.GetMask(), nullptr);
  const wxImage masked = logo.ConvertToImage();
  EXPECT_TRUE(masked.IsTransparent(0, 0));
  EXPECT_FALSE(masked.IsTransparent(20, 20));
}

TEST(BigLogo, AFileThatDoesNotLoadShowsNoPictureRatherThanTheBuiltInOne) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  cwd.Write("big_logo.bmp", "BM not a bitmap at all");
  EXPECT_FALSE(BigLogo().IsOk());
}

// A pipe is there but is never read: waiting for its writer would hold the window.
TEST(BigLogo, APipeIsNotReadAndShowsNoPicture) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  ASSERT_EQ(mkfifo("big_logo.bmp", 0600), 0);
  EXPECT_FALSE(BigLogo().IsOk());
}

TEST(LogoTexts, FirmwareVersionHasTwoMinorDigitsBelowTen) {
  const struct {
    int major, minor;
    const char* shown;
  } cases[] = {{1, 5, "1.05"}, {1, 10, "1.10"}, {1, 0, "1.00"}, {2, 31, "2.31"}, {0, 9, "0.09"}};
  for (const auto& c : cases) EXPECT_EQ(FirmwareVersionText(c.major, c.minor), c.shown) << c.shown;
}

TEST(LogoTexts, UtilityLineIsTheNameOrItsDefaultThenTheVersionAndABlank) {
  const wxString kept = utilityName;
  EXPECT_EQ(UtilityLineText(), "Configuration Utility 2.31 ");
  utilityName = "Bridge Tool";
  EXPECT_EQ(UtilityLineText(), "Bridge Tool 2.31 ");
  utilityName = "";
  EXPECT_EQ(UtilityLineText(), "Configuration Utility 2.31 ");
  utilityName = kept;
}

}  // namespace
