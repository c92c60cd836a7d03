// The radio-type window steps.
#include "radio_type_steps.h"

#include <gtest/gtest.h>

#include <wx/notebook.h>

#include "config_frame.h"
#include "config_window_fixture.h"
#include "quorvel_notebook.h"
#include "run_command.h"

namespace guitest {

using nlohmann::json;

// The entry has the same shape as a row from WrittenRows, with interface and section fixed.
json RadioRowValue(const char* key, const std::string& value) {
  return UnitRowValue("lan0", "hardware", key, value);
}

// A request without "rows" throws from at(); a missing field reads "?", so it fails the comparison
// instead.
std::vector<json> WrittenRows(const json& request) {
  std::vector<json> rows;
  for (const json& row : request.at("rows"))
    rows.push_back({{"interface", row.value("interface", "?")},
                    {"section", row.value("section", "?")},
                    {"key", row.value("key", "?")},
                    {"value", row.value("value", "?")}});
  return rows;
}

void PhotographRadioPages(QuorvelConfigFrame& window, wxNotebook& radio,
                          std::initializer_list<const char*> names) {
  window.Move(20, 20);
  window.Show();
  window.Raise();
  // If the window never reaches the screen, the ASSERT returns from this helper and no picture is
  // taken.
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.IsShownOnScreen(); }));
  // FindPage gives the index of the device notebook's page that holds `radio`, and that page is
  // selected.
  window.Notebook()->SetSelection(static_cast<std::size_t>(window.Notebook()->FindPage(&radio)));
  std::size_t page = 0;
  for (const char* name : names) {
    // The i-th name goes with radio page i, and each page is waited for on screen so its picture
    // is not of the page before.
    radio.SetSelection(page);
    EXPECT_TRUE(ProcessEventsUntil([&] { return radio.GetPage(page)->IsShownOnScreen(); }));
    EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, name).empty()) << name;
    ++page;
  }
}

}  // namespace guitest
