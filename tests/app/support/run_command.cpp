// Helper programs run with posix_spawnp and a pipe for their output.
#include "run_command.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>

// The child gets this process's environment unchanged, as posix_spawnp's last argument.
extern char** environ;

namespace guitest {

// Spawns argv[0], looked up on PATH, with its standard output on a pipe, reads that pipe until end
// of file or the deadline, then reaps the child; its standard input and error stay this process's
// own.
CommandResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
  CommandResult result;
  std::vector<char*> args;
  // The pointers borrow argv's strings, so argv must outlive the spawn; the list ends in the null
  // that exec-style calls need.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int out[2];
  // O_CLOEXEC keeps both pipe ends out of the child, except as its standard output, since dup2
  // clears the flag on the copy.
  if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read below would never see end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool timed_out = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out = true;
      break;
    }
    pollfd readable{out[0], POLLIN, 0};
    // A poll that times out loops back, where the spent time sets timed_out; with the 20 s default
    // the wait shrinks each round toward zero.
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(out[0], chunk, sizeof chunk);
    // Zero means every writer has closed the pipe, normally because the child exited.
    if (got <= 0) break;
    result.output.append(chunk, static_cast<std::size_t>(got));
  }
  close(out[0]);
  // A killed child must still be reaped, so waitpid follows either way.
  if (timed_out) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // A timeout or a death by signal leaves exit_status at -1.
  if (!timed_out && WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  return result;
}

namespace {

std::string Screenshot(const std::string& screenshot_dir, const std::string& name,
                       std::vector<std::string> crop) {
  std::error_code ignored;
  std::filesystem::create_directories(screenshot_dir, ignored);
  const std::string path = screenshot_dir + "/" + name + ".png";
  std::vector<std::string> command = {"import", "-window", "root"};
  command.insert(command.end(), crop.begin(), crop.end());
  command.push_back(path);
  // Any failure, including a directory that could not be made, answers an empty path.
  if (RunCommand(command).exit_status != 0) return {};
  return path;
}

}  // namespace

std::string SaveScreenshot(const std::string& screenshot_dir, const std::string& name) {
  return Screenshot(screenshot_dir, name, {});
}

std::string SaveScreenshotOf(const std::string& screenshot_dir, const std::string& name, int x,
                             int y, int width, int height) {
  // For x 10, y 20, width 300, height 200 the geometry is 300x200+10+20; +repage drops the crop's
  // page offset from the saved picture.
  return Screenshot(screenshot_dir, name,
                    {"-crop", std::to_string(width) + "x" + std::to_string(height) + "+" +
                                  std::to_string(x) + "+" + std::to_string(y),
                     "+repage"});
}

}  // namespace guitest
