// A radio type's configuration window against the device peer: what the device tests of every
// radio type share.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config_window_fixture.h"
#include "quorvel_notebook.h"
#include "run_command.h"

namespace guitest {

// A radio row of the devices file, or of a write as RowsOf gives it: every radio row is a
// hardware setting of "lan0".
nlohmann::json RadioRow(const char* key, const std::string& value);
// The rows a configuration write carried, with their interface, section, key and value.
std::vector<nlohmann::json> RowsOf(const nlohmann::json& write);

template <class Frame>
class RadioConfigTest : public ConfigWindowTest {
 protected:
  static constexpr int kRadioPage = 3;

  // A window of the type for the device at `index`, read and shown.
  Frame* Open(int index = 0) {
    auto* window = new Frame(index, list_);
    ProcessPendingEvents();
    window->ShowConfig();
    return window;
  }
  static void ShowPage(Frame& window, int page) {
    window.Notebook()->SetSelection(kRadioPage);
    window.RadioPage()->SetSelection(static_cast<std::size_t>(page));
    ProcessPendingEvents();
  }
  // The window on the screen, its radio pages photographed as "radio-<type>-basic" and
  // "radio-<type>-advanced".
  static void PhotographRadioPages(Frame& window, const std::string& type) {
    window.Move(20, 20);
    window.Show();
    window.Raise();
    ProcessEventsUntil([&] { return window.IsShownOnScreen(); });
    ShowPage(window, 0);
    EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "radio-" + type + "-basic").empty());
    ShowPage(window, 1);
    EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "radio-" + type + "-advanced").empty());
  }
};

}  // namespace guitest
