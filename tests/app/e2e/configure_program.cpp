// The configure-program fixture.
#include "configure_program.h"

#include <chrono>

#include "desktop_session.h"
#include "run_command.h"

namespace guitest {

using namespace std::chrono_literals;
using nlohmann::json;

json OneDevice(json extra) {
  json device = {{"rmp_address", "10.0.0.5"}, {"serial", "SN-0005"}, {"ip", "10.0.0.5"},
                 {"mac", "00:1a:2b:3c:4d:05"}, {"station", "Front desk"}};
  device.update(extra);
  return {{"devices", {device}}};
}

std::vector<std::string> Passwords(const testsupport::PeerProcess& peer, int command) {
  std::vector<std::string> passwords;
  for (const json& line : peer.Received("data"))
    if (line.contains("request") && line["request"].value("command", -1) == command)
      passwords.push_back(line["request"].value("password", "?"));
  return passwords;
}

std::vector<std::string> Keys(const std::string& text, std::vector<std::string> then) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

std::string ConfigureProgram::StartAndList() {
  program_ = std::make_unique<testsupport::ChildProcess>(
      std::vector<std::string>{"env", "-C", cwd_.Path().string(), QUORVEL_BINARY});
  // The window is shown once its first scan has ended.
  const std::optional<std::string> list = WaitForWindow(kWindowClass, kListTitle, 20s);
  EXPECT_TRUE(list) << "no list window";
  return list.value_or("");
}

bool ConfigureProgram::ClickFirstRow(const std::string& list, int times) {
  return RunCommand({"xdotool", "mousemove", "--window", list, "60", "38", "click", "--repeat",
                     std::to_string(times), "--delay", "80", "1"})
             .exit_status == 0;
}

bool ConfigureProgram::SelectAndConfigure(const std::string& list) {
  return ClickFirstRow(list, 1) && TypeKeys(list, {"Tab", "Tab", "Tab", "Tab", "space"});
}

bool ConfigureProgram::AnswerPassword(const std::string& password, const std::string& screenshot) {
  const std::optional<std::string> dialog = WaitForWindow(kWindowClass, kPasswordTitle, 20s);
  if (!dialog) return false;
  if (!TypeKeys(*dialog, Keys(password, {}))) return false;
  if (!screenshot.empty()) SaveScreenshot(SCREENSHOT_DIR, screenshot);
  return TypeKeys(*dialog, {"Return"});
}

}  // namespace guitest
