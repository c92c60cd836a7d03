// The row of asterisks that stands for a key in its field.
#include <gtest/gtest.h>

#include "pages/encrypt_page.h"

namespace {

TEST(WriteAsterisks, MakesTheStringCountAsterisks) {
  const struct {
    int count;
    const char* result;
  } cases[] = {{3, "***"}, {1, "*"}, {0, ""}, {-2, ""}};
  for (const auto& c : cases) {
    wxString string = "old text";
    WriteAsterisks(string, c.count);
    EXPECT_EQ(string, c.result) << c.count;
  }
}

}  // namespace
