// The real program with devices on the test LAN, as a person starts it and opens a device's
// configuration window: the steps that the end-to-end tests of configuration windows share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer_process.h"
#include "scratch_dir.h"

namespace guitest {

inline constexpr char kListTitle[] = "  Client Bridge List";
inline constexpr char kWindowClass[] = "quorvel";  // the class of all the program's windows
inline constexpr char kPasswordTitle[] = "Password Input";
// The toolkit names a menu's pop-up window after the program.
inline constexpr char kMenuTitle[] = "quorvel";
inline constexpr int kResetCommand = 0;
inline constexpr int kReadConfigCommand = 16;
inline constexpr int kWriteConfigCommand = 17;
inline constexpr int kReadEventLogCommand = 28;
inline constexpr int kRadioTypeCommand = 49;
inline constexpr int kEncryptionLevelCommand = 52;
inline constexpr int kGetComponentCommand = 80;
// The read of a window: three requests of unit rows, one of the encryption rows when the card
// takes keys (the peer's default card does), one of the radio rows.
inline constexpr std::size_t kReadsWithKeys = 5;
// The unit rows in three requests, the card's six encryption rows, the radio rows.
inline constexpr std::size_t kWritesWithKeys = 5;

// The devices file of the one device "Front desk" at 10.0.0.5, with `extra` fields.
nlohmann::json OneDevice(nlohmann::json extra = nlohmann::json::object());
// The decoded requests that the device received, in order, each once however often it was tried.
std::vector<nlohmann::json> Requests(const testsupport::PeerProcess& peer);
// Those of `command`.
std::vector<nlohmann::json> Requests(const testsupport::PeerProcess& peer, int command);
// The passwords of the requests of `command` that the device received.
std::vector<std::string> Passwords(const testsupport::PeerProcess& peer, int command);
// xdotool key names for the characters of `text` (letters and digits), then `then`.
std::vector<std::string> Keys(const std::string& text, std::vector<std::string> then);

class ConfigureProgram : public testing::Test {
 protected:
  // Starts the program and waits until its list window shows the scanned devices.
  std::string StartAndList();
  // Clicks the first row of the list `times` times.
  static bool ClickFirstRow(const std::string& list, int times);
  static bool DoubleClickFirstRow(const std::string& list) { return ClickFirstRow(list, 2); }
  // Opens the listed device's window with a double-click (and `password` typed into the dialog
  // when one is given) and answers it once the window has asked for its radio rows, the last it
  // reads (every radio type has a station name).
  static std::optional<std::string> OpenAndRead(const testsupport::PeerProcess& peer,
                                                const std::string& list,
                                                const std::string& password = "");
  // Opens the message log of the window of "Front desk" and asks it for the event log; answers
  // the log window once the device received that request. A barrier: the window sends it after
  // everything it sent before, so the journal up to it holds all of that.
  static std::optional<std::string> ReadEventLog(const testsupport::PeerProcess& peer,
                                                 const std::string& window);
  // Opens the listed device's window as OpenAndRead does and presses "Update and Reset Unit"
  // without an edit; once the device was restarted and the message log tells of the update (saved
  // as `screenshot`), answers the rows of the last write, the radio rows.
  std::vector<nlohmann::json> RadioRowsOfAnUpdateWithoutAnEdit(
      const testsupport::PeerProcess& peer, const std::string& screenshot,
      const std::string& password = "");
  // Selects the first row with a click and presses Configure, the fourth stop after the list.
  static bool SelectAndConfigure(const std::string& list);
  // Opens the window's first menu from the keyboard and, once it is shown (with no item
  // highlighted), picks its item at `position`, counted from 0.
  static bool PickMenuItem(const std::string& window, int position);
  // Waits for the file chooser titled `title`, types `path` into its location field and chooses
  // it with Return, after a picture of the chooser saved as `screenshot` when one is named;
  // false when a step failed or the chooser stayed.
  static bool ChooseTypedPath(const std::string& title, const std::string& path,
                              const std::string& screenshot = "");
  // Types `password` into the shown password dialog and presses Enter, which is Ok.
  static bool AnswerPassword(const std::string& password, const std::string& screenshot = "");

  ScratchDir cwd_;
  std::unique_ptr<testsupport::ChildProcess> program_;
};

}  // namespace guitest
