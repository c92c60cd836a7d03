// Running a helper program (xdotool, import) to its end, without a shell.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace guitest {

struct CommandResult {
  int exit_status = -1;  // -1 when it could not start, was killed or timed out
  std::string output;    // its standard output
};

CommandResult RunCommand(const std::vector<std::string>& argv,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Saves a picture of the whole screen as SCREENSHOT_DIR/<name>.png; answers the path, or empty
// when the picture could not be taken.
std::string SaveScreenshot(const std::string& screenshot_dir, const std::string& name);
// The same for the part of the screen that `area` covers (screen coordinates).
std::string SaveScreenshotOf(const std::string& screenshot_dir, const std::string& name, int x,
                             int y, int width, int height);

}  // namespace guitest
