// What may happen while a firmware update dispatches the pending events between its steps: no
// window takes user input (the end-to-end test presses a button then); a second update does not
// start; and a rescan that no longer finds the device leaves its window in place until the
// update has ended.
#include <functional>
#include <optional>

#include <gtk/gtk.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "event_handler.h"
#include "firmware_fixture.h"
#include "rmp/device_commands.h"

namespace guitest {
namespace {

namespace rf = release_fixture;

// Enough records that the update dispatches events for many milliseconds.
rf::Release FiftyRecords() {
  rf::Entry entry{0, MainImage(32), {}, {}, {}};
  for (std::uint32_t i = 0; i < 50; ++i)
    entry.records.push_back(FlashRecord(i * 1024, static_cast<std::uint8_t>(i)));
  return Offering({entry});
}

// Runs `step` from the event processing of the update that starts next, once a millisecond has
// passed: the way the toolkit would run the handler of a click made during the update.
class DuringUpdate {
 public:
  explicit DuringUpdate(std::function<void()> step) : step_(std::move(step)) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { step_(); });
    timer_.StartOnce(1);
  }

 private:
  std::function<void()> step_;
  wxTimer timer_;
};

// Who takes the user's input: a widget that holds the toolkit's grab, or the windows.
struct InputState {
  bool grabbed;
  // The grab is held by a widget of no window: input to each of them goes nowhere.
  bool by_invisible;
  bool busy_cursor;
};

InputState Look() {
  GtkWidget* grab = gtk_grab_get_current();
  return {grab != nullptr, grab != nullptr && GTK_IS_INVISIBLE(grab), wxIsBusy()};
}

TEST_F(FirmwareUpdateTest, WhileAnUpdateRunsNoWindowTakesInput) {
  ListDevices({Device("10.0.0.5", "Front desk"), Device("10.0.0.6", "Back office")});
  QuorvelConfigFrame* window = OpenWindow(0);
  QuorvelConfigFrame* other = OpenWindow(1);
  const std::string path = WriteRelease(FiftyRecords());
  std::optional<InputState> during;
  RunAsEventHandler([&] {
    // A second update from either window, as a click that got through would start it, sends
    // nothing.
    const DuringUpdate look([&] {
      during = Look();
      window->UploadFirmware(path);
      other->UploadFirmware(path);
    });
    window->UploadFirmware(path);
  });

  ASSERT_TRUE(during) << "the update dispatched no events";
  EXPECT_TRUE(during->grabbed);
  EXPECT_TRUE(during->by_invisible);
  EXPECT_TRUE(during->busy_cursor);
  const InputState after = Look();
  EXPECT_FALSE(after.grabbed);
  EXPECT_FALSE(after.busy_cursor);
  EXPECT_EQ(Requests(kStartComponentCommand).size(), 1u);
  EXPECT_EQ(Requests(kRecordCommand).size(), 50u);
  EXPECT_EQ(Requests(kResetCommand).size(), 1u);
  EXPECT_EQ(Log(*other), "Welcome to the Message Log.\n");
}

// The rescan comes while the device is restarting (down for a minute): the list drops its row
// and destroys the window that the update's handler still runs on.
TEST_F(FirmwareUpdateTest, ARescanThatLosesTheDeviceMidUpdateDestroysTheWindowOnlyAfterIt) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"restart_down_ms", 60000}})});
  wxWeakRef<QuorvelConfigFrame> window = ConfigureThroughList(0);
  ASSERT_TRUE(window);
  wxWeakRef<LogViewer> log = &window->LogWindow();
  const std::string path = WriteRelease(FiftyRecords());
  std::optional<bool> rescanned;
  bool alive_after_rescan = false;
  bool alive_at_end = false;
  RunAsEventHandler([&] {
    const DuringUpdate rescan([&] {
      QUOR_ResetQuor(0, "");
      rescanned = list_->Scan() == 0;
      alive_after_rescan = window && log;
    });
    window->UploadFirmware(path);
    alive_at_end = window && log;
  });

  ASSERT_TRUE(rescanned) << "the update dispatched no events";
  EXPECT_TRUE(*rescanned);
  EXPECT_TRUE(alive_after_rescan);
  EXPECT_TRUE(alive_at_end);
  // Nothing more reaches a device that the list no longer holds at the window's index, and
  // the update stops at its next request; the device is not restarted by it.
  EXPECT_EQ(Requests(kResetCommand).size(), 1u);
  EXPECT_TRUE(Requests(kFinishComponentCommand).empty());
  EXPECT_EQ(DescriptorsOn(path), 0);
  ProcessPendingEvents();
  EXPECT_FALSE(window);
  EXPECT_FALSE(log);
}

}  // namespace
}  // namespace guitest
