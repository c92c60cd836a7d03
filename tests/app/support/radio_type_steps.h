// The steps of the tests of a radio type's window against the peer: the window opened as the
// list opens it and shown its rows, the radio rows as the peer holds and receives them, and a
// picture of each of its radio pages.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gui_harness.h"

class QuorvelConfigFrame;
class QuorvelListFrame;
class wxNotebook;

namespace guitest {

// The window of radio type `Frame` for the listed device `index`, its rows read and shown.
template <class Frame>
Frame* OpenAndShow(QuorvelListFrame* list, int index = 0) {
  auto* window = new Frame(index, list);
  ProcessPendingEvents();
  window->ShowConfig();
  return window;
}

// A "config" entry of the peer for one radio row: every radio row is a hardware row of "lan0".
nlohmann::json RadioRowValue(const char* key, const std::string& value);
// The rows that a write request carried, as the peer's journal decodes them, in the form of
// "config" entries.
std::vector<nlohmann::json> WrittenRows(const nlohmann::json& request);

// Shows the window and, with its "Radio" page selected, each page of `radio` in turn, saved as
// SCREENSHOT_DIR/<name>.png with the name of its place in `names`.
void PhotographRadioPages(QuorvelConfigFrame& window, wxNotebook& radio,
                          std::initializer_list<const char*> names);

}  // namespace guitest
