// The radio-type window fixture.
#include "radio_window_fixture.h"

#include <wx/notebook.h>

#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "run_command.h"

namespace guitest {

using nlohmann::json;

// A product entry for the peer whose product code is kAccessPointProduct; the other fields are
// fixed values.
json AccessPointProduct() {
  constexpr int kAccessPointProduct = 0x8001;
  return {{"type", 0x101},
          {"second", 0},
          {"product", kAccessPointProduct},
          {"vendor", 0x9000},
          {"options", 0xA000}};
}

std::vector<json> RadioWindowTest::UpdateAndRadioRowsWritten(QuorvelConfigFrame& window) {
  // Writes are counted before the click so that only this update's requests are checked.
  const std::size_t writes_before = Requests(kWriteConfigCommand).size();
  Click(&window, "Update and Reset Unit");
  EXPECT_EQ(Log(window), "Upload and reset successful\n");
  // The unit rows in three requests, the encryption rows in one when the window has them, then
  // the radio rows.
  const std::size_t written = 3 + (window.EncryptConfigArray() ? 1 : 0) + 1;
  const std::vector<json> writes = Requests(kWriteConfigCommand);
  // For example, with encryption rows 3 + 1 + 1 = 5 new writes are expected, and without them 4.
  EXPECT_EQ(writes.size(), writes_before + written);
  // When there is no new write there is no radio request to decode; the count check above has
  // already failed.
  if (writes.size() == writes_before) return {};
  // The radio rows are written last, so the newest request holds them.
  return WrittenRows(writes.back());
}

void RadioWindowTest::ExpectUpdateRefused(QuorvelConfigFrame& window, const std::string& errors) {
  const std::size_t writes_before = Requests(kWriteConfigCommand).size();
  Click(&window, "Update and Reset Unit");
  // The log must hold the fixed header followed by the errors, word for word.
  EXPECT_EQ(Log(window), "Syntax Errors while trying to update unit : \n\n" + errors);
  // A refused update must send no write request at all.
  EXPECT_EQ(Requests(kWriteConfigCommand).size(), writes_before);
}

void RadioWindowTest::ExpectUpToDate(QuorvelConfigFrame& window) {
  // The display check comes first because it stores the display into the scratch rows that the
  // loop compares with the rows read.
  EXPECT_TRUE(window.DisplayEqualsUnitValues());
  for (int row = 0; row < window.RadioConfigSize(); ++row)
    EXPECT_EQ(RowValueText(window.StaticRadioConfigArray()[row]),
              RowValueText(window.RadioConfigArray()[row]))
        << row;
}

void RadioWindowTest::PhotographRadioPages(QuorvelConfigFrame& window, wxNotebook& radio,
                                           std::initializer_list<const char*> names) {
  window.Move(20, 20);
  window.Show();
  window.Raise();
  // If the window never reaches the screen, the ASSERT returns from this helper before any page is
  // selected.
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.IsShownOnScreen(); }));
  // FindPage gives the index of the device notebook's page that holds `radio`.
  window.Notebook()->SetSelection(static_cast<std::size_t>(window.Notebook()->FindPage(&radio)));
  std::size_t page = 0;
  for (const char* name : names) {
    radio.SetSelection(page);
    // Each page is waited for on screen so its picture does not catch the page before it.
    EXPECT_TRUE(ProcessEventsUntil([&] { return radio.GetPage(page)->IsShownOnScreen(); }));
    EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, name).empty()) << name;
    ++page;
  }
}

}  // namespace guitest
