// The desktop's open command for the user guide, from a private desktop database.
#include <gtest/gtest.h>

#include "desktop_database.h"
#include "windows/help_command.h"

namespace {

using guitest::DesktopDatabase;

TEST(OpenCommandFor, IsTheViewerEntryWithTheFileName) {
  // The viewer entry's %f is replaced by the file name given to OpenCommandFor.
  const DesktopDatabase desktop("/opt/viewer/bin/show --page 1 %f");
  EXPECT_EQ(OpenCommandFor(userGuideFile), "/opt/viewer/bin/show --page 1 ZRB_User_Guide.pdf");
}

// No viewer entry gives an empty command, and so does a name without an extension.
TEST(OpenCommandFor, IsEmptyWithoutAViewer) {
  const DesktopDatabase desktop("");
  EXPECT_EQ(OpenCommandFor(userGuideFile), "");
  EXPECT_EQ(OpenCommandFor("no_extension"), "");
}

// The first Get keeps its result after the viewer entry goes away, while a fresh HelpCommand finds
// no viewer.
TEST(HelpCommand, IsLookedUpAtTheFirstAskingAndThenKept) {
  HelpCommand help;
  {
    const DesktopDatabase desktop("/opt/viewer/bin/show %f");
    EXPECT_EQ(help.Get(), "/opt/viewer/bin/show ZRB_User_Guide.pdf");
  }
  const DesktopDatabase no_viewer_now("");
  EXPECT_EQ(help.Get(), "/opt/viewer/bin/show ZRB_User_Guide.pdf");
  EXPECT_EQ(HelpCommand().Get(), "");
}

TEST(OpenCommandFor, UserGuideFileName) { EXPECT_STREQ(userGuideFile, "ZRB_User_Guide.pdf"); }

}  // namespace
