// A double fork with a close-on-exec pipe: the grandchild execs, the pipe tells whether it could,
// and the intermediate child is reaped at once.
#include "windows/process_launch.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <wx/cmdline.h>

namespace {

// Descriptors of this process (the RMP socket, the display connection) must not outlive it in a
// viewer: a socket kept open there would hold port 20035 after the utility ends.
void CloseOnExecAbove(int first_kept) {
  if (syscall(SYS_close_range, first_kept, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  const long limit = sysconf(_SC_OPEN_MAX);
  for (int fd = first_kept; fd < limit; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] void RunGrandchild(char* const argv[], int report_fd) {
  const pid_t grandchild = fork();
  if (grandchild < 0) _exit(126);
  if (grandchild > 0) _exit(0);  // the intermediate child ends at once; init adopts the grandchild
  setsid();
  CloseOnExecAbove(STDERR_FILENO + 1);
  execvp(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(report_fd, &error, sizeof error);
  _exit(127);
}

// True when nothing came through the pipe before it closed at the exec.
bool ExecSucceeded(int report_fd) {
  int error = 0;
  ssize_t got;
  do {
    got = read(report_fd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == 0;
}

}  // namespace

bool StartDetachedProcess(const wxString& command) {
  const wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
  if (words.empty()) return false;
  std::vector<std::string> storage;
  for (const wxString& word : words) storage.emplace_back(word.utf8_string());
  std::vector<char*> argv;
  for (std::string& word : storage) argv.push_back(word.data());
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child == 0) RunGrandchild(argv.data(), report[1]);
  close(report[1]);
  bool started = false;
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && ExecSucceeded(report[0]);
  }
  close(report[0]);
  return started;
}
