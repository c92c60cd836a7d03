// The real program with one device on the test LAN, as a person starts it and opens the device's
// configuration window: the steps that the end-to-end tests of configuration windows share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer_process.h"
#include "scratch_dir.h"

namespace guitest {

inline constexpr char kListTitle[] = "  Client Bridge List";
inline constexpr char kWindowClass[] = "quorvel";  // the class of all the program's windows
inline constexpr char kPasswordTitle[] = "Password Input";
inline constexpr int kReadConfigCommand = 16;
inline constexpr int kRadioTypeCommand = 49;

// The devices file of the one device "Front desk" at 10.0.0.5, with `extra` fields.
nlohmann::json OneDevice(nlohmann::json extra = nlohmann::json::object());
// The passwords of the requests of `command` that the device received.
std::vector<std::string> Passwords(const testsupport::PeerProcess& peer, int command);
// xdotool key names for the characters of `text` (letters and digits), then `then`.
std::vector<std::string> Keys(const std::string& text, std::vector<std::string> then);

class ConfigureProgram : public testing::Test {
 protected:
  // Starts the program and waits until its list window shows the scanned device.
  std::string StartAndList();
  // Clicks the first row of the list `times` times.
  static bool ClickFirstRow(const std::string& list, int times);
  static bool DoubleClickFirstRow(const std::string& list) { return ClickFirstRow(list, 2); }
  // Selects the first row with a click and presses Configure, the fourth stop after the list.
  static bool SelectAndConfigure(const std::string& list);
  // Types `password` into the shown password dialog and presses Enter, which is Ok.
  static bool AnswerPassword(const std::string& password, const std::string& screenshot = "");

  ScratchDir cwd_;
  std::unique_ptr<testsupport::ChildProcess> program_;
};

}  // namespace guitest
