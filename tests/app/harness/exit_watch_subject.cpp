// A test program of one passing test, for the exit watch's own tests: given the argument
// "hang", its end never comes, since a static destructor then waits for a signal that no one
// sends.
#include <unistd.h>

#include <string_view>

#include <gtest/gtest.h>

#include "gui_harness.h"

namespace {

bool hang_at_exit = false;

struct HangsAtExitWhenAsked {
  ~HangsAtExitWhenAsked() {
    while (hang_at_exit) pause();
  }
} hangs_at_exit_when_asked;

TEST(ExitWatchSubject, Passes) {}

}  // namespace

int main(int argc, char** argv) {
  hang_at_exit = argc > 1 && std::string_view(argv[1]) == "hang";
  return guitest::RunTests(argc, argv, {.display = false});
}
