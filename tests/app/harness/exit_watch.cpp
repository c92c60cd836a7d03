// The exit watch: a forked watcher that learns of the program's end from a pipe whose writing
// end only the program holds, so that the kernel tells it (the end closes with the program,
// however it ends). Between the fork and its exec the watcher of a threaded program may call
// only what is safe in a signal handler: everything it needs is made before the fork.
#include "exit_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

namespace guitest {

void WatchTheExit(std::chrono::seconds limit) {
  const pid_t program = getpid();
  const std::string pid_text = std::to_string(program);
  char print_stacks[] = PRINT_STACKS;
  char* const stacks_argv[] = {print_stacks, const_cast<char*>(pid_text.c_str()), nullptr};
  char said[160];
  const int said_length = std::snprintf(
      said, sizeof said,
      "exit watch: the program has not ended %lld s after its tests ran; the stacks of its "
      "threads follow, then it is killed\n",
      static_cast<long long>(limit.count()));
  const int timeout_ms = static_cast<int>(std::chrono::milliseconds(limit).count());

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  std::fflush(nullptr);
  const pid_t watcher = fork();
  if (watcher != 0) {  // the program, also when no watcher could be made
    close(ends[0]);
    return;
  }
  // Every other descriptor of the program goes: a pipe's writing end kept open here would hold
  // off the end of file that something of the program's may wait for.
  close_range(3, static_cast<unsigned>(ends[0]) - 1, 0);
  close_range(static_cast<unsigned>(ends[0]) + 1, ~0U, 0);
  pollfd end{.fd = ends[0], .events = POLLIN, .revents = 0};
  int ready;
  do ready = poll(&end, 1, timeout_ms);
  while (ready < 0 && errno == EINTR);
  if (ready != 0) _exit(0);  // the program has ended
  [[maybe_unused]] const ssize_t written =
      write(STDERR_FILENO, said, static_cast<std::size_t>(said_length));
  const pid_t printer = fork();
  if (printer == 0) {
    execv(stacks_argv[0], stacks_argv);
    _exit(127);
  }
  if (printer > 0) waitpid(printer, nullptr, 0);
  kill(program, SIGKILL);
  _exit(0);
}

}  // namespace guitest
