// A shell command run to its end, as the harness scripts' own tests run them: what it printed and
// how it exited.
#pragma once

#include <string>

namespace testsupport {

struct ShellResult {
  int exit_status = -1;  // -1 when the shell did not exit normally
  std::string output;    // standard output and standard error together
};

ShellResult Shell(const std::string& command);

// One word for the shell, whatever it holds.
std::string Quoted(const std::string& text);

}  // namespace testsupport
