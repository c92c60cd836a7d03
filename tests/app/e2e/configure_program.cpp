// The configure-program fixture.
#include "configure_program.h"

#include <chrono>

#include "desktop_session.h"
#include "peer_radio_rows.h"
#include "run_command.h"

namespace guitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testsupport::PeerProcess;

}  // namespace

// The fixed fields of "Front desk" come first and `extra` is merged over them with update, so a
// key such as "password" or "radio_type" adds a field or replaces one; the result is a devices
// file listing just that one device.
json OneDevice(json extra) {
  json device = {{"rmp_address", "10.0.0.5"}, {"serial", "SN-0005"}, {"ip", "10.0.0.5"},
                 {"mac", "00:1a:2b:3c:4d:05"}, {"station", "Front desk"}};
  device.update(extra);
  return {{"devices", {device}}};
}

// Walks the peer's first tries in journal order and keeps the "request" object of each line that
// has one; lines without a "request" are skipped.
std::vector<json> Requests(const PeerProcess& peer) {
  std::vector<json> requests;
  for (const json& line : peer.FirstTries())
    if (line.contains("request")) requests.push_back(line["request"]);
  return requests;
}

// A request with no "command" field counts as -1, which matches none of the command numbers the
// tests use.
std::vector<json> Requests(const PeerProcess& peer, int command) {
  std::vector<json> requests;
  for (const json& request : Requests(peer))
    if (request.value("command", -1) == command) requests.push_back(request);
  return requests;
}

// A request with no password field shows as "?", so a test expecting "" can tell an empty password
// that was sent from one that was absent.
std::vector<std::string> Passwords(const PeerProcess& peer, int command) {
  std::vector<std::string> passwords;
  for (const json& request : Requests(peer, command))
    passwords.push_back(request.value("password", "?"));
  return passwords;
}

// Each character becomes a one-character key name, so "s3cret" gives "s", "3", "c", "r", "e", "t",
// followed by the names in `then`.
std::vector<std::string> Keys(const std::string& text, std::vector<std::string> then) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

std::string ConfigureProgram::StartAndList() {
  // Run through env -C, the program's working directory is the scratch directory, which is where
  // the save dialog's default file lands and where the tests look for it.
  program_ = std::make_unique<testsupport::ChildProcess>(std::vector<std::string>{
      "env", "-C", cwd_.Path().string(), QUORVEL_BINARY});
  // The window is shown once its first scan has ended.
  const std::optional<std::string> list = WaitForWindow(kWindowClass, kListTitle, 20s);
  // On a timeout the test is marked failed but goes on with an empty id, so later xdotool steps
  // fail rather than the fixture stopping here.
  EXPECT_TRUE(list) << "no list window";
  return list.value_or("");
}

bool ConfigureProgram::ClickFirstRow(const std::string& list, int times) {
  // Clicks button 1 at 60,38 inside the list window; with times 2 the two clicks are 80 ms apart,
  // which the toolkit takes as a double-click.
  return RunCommand({"xdotool", "mousemove", "--window", list, "60", "38", "click", "--repeat",
                     std::to_string(times), "--delay", "80", "1"})
             .exit_status == 0;
}

std::optional<std::string> ConfigureProgram::OpenAndRead(const PeerProcess& peer,
                                                         const std::string& list,
                                                         const std::string& password) {
  if (!DoubleClickFirstRow(list)) return std::nullopt;
  // Without a password no dialog is expected; with one, the dialog must be answered before the
  // window can appear.
  if (!password.empty() && !AnswerPassword(password)) return std::nullopt;
  const std::optional<std::string> window = WaitForWindow(kWindowClass, "Front desk", 20s);
  // Radio rows are the last the window reads, so a read request that names "station name" shows
  // the whole read has reached the device.
  const auto radio_rows_read = [&](const auto&) {
    for (const json& request : Requests(peer, kReadConfigCommand))
      for (const json& row : request.value("rows", json::array()))
        if (row.value("key", "") == "station name") return true;
    return false;
  };
  if (!window || !peer.WaitFor(radio_rows_read, 10s)) return std::nullopt;
  return window;
}

std::optional<std::string> ConfigureProgram::ReadEventLog(const PeerProcess& peer,
                                                          const std::string& window) {
  // Counted first so that the wait below accepts only a request sent after this call, not an
  // earlier read.
  const std::size_t reads = Requests(peer, kReadEventLogCommand).size();
  // "Show Log Window", the fifth item, then the log window's "Read Event Log", its first.
  if (!PickMenuItem(window, 4)) return std::nullopt;
  const std::optional<std::string> log =
      WaitForWindow(kWindowClass, "Front desk    Message Log", 20s);
  // The log window is found by its title, which is the station name, four spaces, then "Message
  // Log".
  if (!log || !PickMenuItem(*log, 0)) return std::nullopt;
  const auto read = [&](const auto&) {
    return Requests(peer, kReadEventLogCommand).size() > reads;
  };
  if (!peer.WaitFor(read, 20s)) return std::nullopt;
  return log;
}

std::vector<json> ConfigureProgram::RadioRowsOfAnUpdateWithoutAnEdit(
    const PeerProcess& peer, const std::string& screenshot, const std::string& password) {
  const std::string list = StartAndList();
  const std::optional<std::string> window = OpenAndRead(peer, list, password);
  if (!window) {
    ADD_FAILURE() << "no configuration window that read its rows";
    return {};
  }
  // Opened, the window has its notebook in focus; "Update and Reset Unit" is the stop before it.
  EXPECT_TRUE(TypeKeys(*window, {"shift+Tab", "space"}));
  // The reset request marks the update as sent; without it no rows are returned and the test
  // fails.
  if (!peer.WaitFor([&](const auto&) { return !Requests(peer, kResetCommand).empty(); }, 20s)) {
    ADD_FAILURE() << "the device was not restarted";
    return {};
  }
  // The message log tells of the update once the list has scanned again.
  EXPECT_TRUE(WaitForWindow(kWindowClass, "Front desk    Message Log", 20s)) << "no message log";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, screenshot).empty());
  // The last write request holds the radio rows; if there were no writes, the result is empty.
  const std::vector<json> writes = Requests(peer, kWriteConfigCommand);
  if (writes.empty()) return {};
  return WrittenRows(writes.back());
}

bool ConfigureProgram::SelectAndConfigure(const std::string& list) {
  // Four Tabs move the focus from the list to Configure, and space presses it.
  return ClickFirstRow(list, 1) && TypeKeys(list, {"Tab", "Tab", "Tab", "Tab", "space"});
}

bool ConfigureProgram::PickMenuItem(const std::string& window, int position) {
  if (!TypeKeys(window, {"F10"})) return false;
  if (!WaitForWindow(kWindowClass, kMenuTitle, 10s)) return false;
  // The menu opens with nothing highlighted, so Down is pressed position + 1 times: position 1
  // gives Down, Down, Return, which lands on the second item.
  std::vector<std::string> keys(static_cast<std::size_t>(position) + 1, "Down");
  keys.push_back("Return");
  return TypeKeys(window, keys);
}

bool ConfigureProgram::ChooseTypedPath(const std::string& title, const std::string& path,
                                       const std::string& screenshot) {
  const std::optional<std::string> chooser = WaitForWindow(kWindowClass, title, 20s);
  // ctrl+l opens the chooser's location field, so the path can be typed in place of browsing.
  if (!chooser || !TypeKeys(*chooser, {"ctrl+l"}) || !TypeText(*chooser, path)) return false;
  // A screenshot that fails to save fails the whole step here, unlike in AnswerPassword, where its
  // result is ignored.
  if (!screenshot.empty() && SaveScreenshot(SCREENSHOT_DIR, screenshot).empty()) return false;
  // The location field drops a Return that comes while it is still busy with the typed path (it
  // loads the path's folder and completes the name), and the chooser stays with the path typed:
  // Return is pressed again while it stays.
  for (int tries = 0; tries < 3; ++tries) {
    // At most three Returns, each followed by a wait of up to 5 s; a chooser that is gone before a
    // Return counts as a failure.
    if (!WindowShown(kWindowClass, title) || !TypeKeys(*chooser, {"Return"})) return false;
    if (WaitUntilGone(kWindowClass, title, 5s)) return true;
  }
  return false;
}

bool ConfigureProgram::AnswerPassword(const std::string& password, const std::string& screenshot) {
  const std::optional<std::string> dialog = WaitForWindow(kWindowClass, kPasswordTitle, 20s);
  if (!dialog) return false;
  if (!TypeKeys(*dialog, Keys(password, {}))) return false;
  if (!screenshot.empty()) SaveScreenshot(SCREENSHOT_DIR, screenshot);
  return TypeKeys(*dialog, {"Return"});
}

}  // namespace guitest
