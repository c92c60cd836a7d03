// Radio-type windows against the device peer: the window opened as the list opens it and shown its
// rows, an update with the radio rows it wrote, and a picture of each of its radio pages.
#pragma once

#include <initializer_list>
#include <vector>

#include <nlohmann/json.hpp>

#include "config_window_fixture.h"
#include "peer_radio_rows.h"

class wxNotebook;

namespace guitest {

class RadioWindowTest : public ConfigWindowTest {
 protected:
  // The window of radio type `Frame` for the listed device `index`, its rows read and shown.
  template <class Frame>
  Frame* OpenAndShow(int index = 0) {
    auto* window = new Frame(index, list_);
    ProcessPendingEvents();
    window->ShowConfig();
    return window;
  }

  // Presses "Update and Reset Unit", expects it to succeed with every table of the window written,
  // the radio rows last, and answers the rows of that last request.
  std::vector<nlohmann::json> UpdateAndRadioRowsWritten(QuorvelConfigFrame& window);

  // The display counts as up to date, and the scratch rows it was stored into for the comparison
  // hold the radio rows read.
  static void ExpectUpToDate(QuorvelConfigFrame& window);

  // Shows the window and, with its "Radio" page selected, each page of `radio` in turn, saved as
  // SCREENSHOT_DIR/<name>.png with the name of its place in `names`.
  static void PhotographRadioPages(QuorvelConfigFrame& window, wxNotebook& radio,
                                   std::initializer_list<const char*> names);
};

}  // namespace guitest
