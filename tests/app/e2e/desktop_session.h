// Driving a real program on the test display as a person would: finding its windows by title and
// typing into them through the X test extension.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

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
// Gives the window the keyboard focus and types `text` into it, character by character.
bool TypeText(const std::string& window, const std::string& text);

}  // namespace guitest
