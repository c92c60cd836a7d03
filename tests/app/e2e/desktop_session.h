// Driving a real program on the test display as a person would: finding its windows by title,
// typing into them through the X test extension, and waiting for it to end.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "peer_process.h"

namespace guitest {

// The id of a shown window of the program `program` (its window class) whose title is exactly
// `title`, which may be empty, once one appears within `timeout`.
std::optional<std::string> WaitForWindow(const std::string& program, const std::string& title,
                                         std::chrono::milliseconds timeout);
// Whether such a window is shown now.
bool WindowShown(const std::string& program, const std::string& title);
// Whether no such window is shown any more, within `timeout`.
bool WaitUntilGone(const std::string& program, const std::string& title,
                   std::chrono::milliseconds timeout);
// Gives the window the keyboard focus and types the keys (xdotool key names) into it.
bool TypeKeys(const std::string& window, const std::vector<std::string>& keys);
// The same for the characters of `text`, typed one by one as they stand.
bool TypeText(const std::string& window, const std::string& text);
// The program's wait status once it ended within `timeout`, else -1.
int WaitForExit(testsupport::ChildProcess& program, std::chrono::milliseconds timeout);

}  // namespace guitest
