// One measured start: spawn, watch the screen, read the memory map, end it, reap with wait4.
#include "measured_start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "screen_watch.h"

extern char** environ;

namespace {

using Clock = ScreenWatch::Clock;

constexpr auto kShowBound = std::chrono::minutes(1);
// Once its window is drawn, a program is left until its window has stayed unchanged this long, so
// that what its first frame started is counted in its memory.
constexpr auto kQuiet = std::chrono::milliseconds(250);
constexpr auto kQuietBound = std::chrono::seconds(5);

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

std::optional<StartMeasure> MeasureStart(ScreenWatch& screen, const std::string& program,
                                         const std::string& title,
                                         const std::filesystem::path& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
  const Clock::time_point started = Clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return std::nullopt;
  }
  const std::optional<ScreenWatch::Shown> shown =
      screen.WaitUntilDrawn(title, started + kShowBound);
  StartMeasure measure;
  if (shown) {
    screen.WaitUntilQuiet(kQuiet, Clock::now() + kQuietBound);
    measure.seconds_to_mapped = SecondsBetween(started, shown->mapped);
    measure.seconds_to_drawn = SecondsBetween(started, shown->drawn);
    measure.resident = ReadResidentFiles(pid);
  }
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  measure.peak_rss_kib = usage.ru_maxrss;
  if (!shown) {
    std::fprintf(stderr, "%s showed no window \"%s\" within a minute\n", program.c_str(),
                 title.c_str());
    return std::nullopt;
  }
  return measure;
}
