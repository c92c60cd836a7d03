// Window look-up and typing through xdotool. There is no window manager on the test display, so
// focus is given directly (windowfocus) rather than asked of a manager (windowactivate).
#include "desktop_session.h"

#include <sstream>
#include <thread>

#include "run_command.h"

namespace guitest {
namespace {

// Empty lines are dropped, including the one after a trailing newline, so xdotool output yields
// only window ids.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Lists the visible windows of the class, then reads each one's name; getwindowname ends its
// output with a newline, hence the comparison with title + "\n". The first window whose name
// matches is returned.
std::optional<std::string> FindWindow(const std::string& program, const std::string& title) {
  const CommandResult found = RunCommand({"xdotool", "search", "--onlyvisible", "--class", program});
  for (const std::string& id : Lines(found.output)) {
    const CommandResult name = RunCommand({"xdotool", "getwindowname", id});
    if (name.exit_status == 0 && name.output == title + "\n") return id;
  }
  return std::nullopt;
}

bool TypeInto(const std::string& window, const std::string& how,
              const std::vector<std::string>& what) {
  // Focus is given with --sync before typing so that the keys reach this window; a failed focus
  // types nothing.
  if (RunCommand({"xdotool", "windowfocus", "--sync", window}).exit_status != 0) return false;
  // `how` is xdotool's "key" or "type"; keys are sent 150 ms apart.
  std::vector<std::string> command = {"xdotool", how, "--delay", "150"};
  command.insert(command.end(), what.begin(), what.end());
  return RunCommand(command).exit_status == 0;
}

}  // namespace

std::optional<std::string> WaitForWindow(const std::string& program, const std::string& title,
                                         std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The do-while looks at least once, even with a zero timeout.
  do {
    if (std::optional<std::string> id = FindWindow(program, title)) return id;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

bool WindowShown(const std::string& program, const std::string& title) {
  return FindWindow(program, title).has_value();
}

bool WaitUntilGone(const std::string& program, const std::string& title,
                   std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    // A hidden window is no longer found by --onlyvisible, so it counts as gone.
    if (!FindWindow(program, title)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

bool TypeKeys(const std::string& window, const std::vector<std::string>& keys) {
  return TypeInto(window, "key", keys);
}

bool TypeText(const std::string& window, const std::string& text) {
  return TypeInto(window, "type", {text});
}

int WaitForExit(testsupport::ChildProcess& program, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status;
  // Poll gives -1 while the program still runs, so -1 is also what a timeout returns.
  while ((status = program.Poll()) == -1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return status;
}

}  // namespace guitest
