// Re-matching configuration windows to the rows of a new scan, with stand-in windows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <wx/app.h>

#include "gui_harness.h"
#include "stand_in_window.h"
#include "windows/unit_rows.h"

namespace {

using guitest::ProcessPendingEvents;
using guitest::StandInUnitWindow;

// Builds a previous scan's table. Each serial is copied into the fixed buffer, at most
// kRowSerialSize - 1 bytes, which leaves the buffer's last byte untouched. The row is marked seen
// and given its window, which may be null.
std::vector<UnitRow> Rows(std::initializer_list<std::pair<const char*, UnitWindow*>> rows) {
  std::vector<UnitRow> table;
  for (const auto& [serial, window] : rows) {
    UnitRow row;
    std::string_view(serial).copy(row.serial.data(), kRowSerialSize - 1);
    row.seen = true;
    row.window = window;
    table.push_back(row);
  }
  return table;
}

// Each serial is read up to its first NUL.
std::vector<std::string> Serials(const std::vector<UnitRow>& rows) {
  std::vector<std::string> serials;
  for (const UnitRow& row : rows) serials.emplace_back(row.serial.data());
  return serials;
}

std::vector<UnitWindow*> Windows(const std::vector<UnitRow>& rows) {
  std::vector<UnitWindow*> windows;
  for (const UnitRow& row : rows) windows.push_back(row.window);
  return windows;
}

TEST(RematchUnitRows, AWindowFollowsItsDeviceToItsNewRow) {
  auto* first = new StandInUnitWindow;
  auto* second = new StandInUnitWindow;
  std::vector<UnitRow> old = Rows({{"SN-A", first}, {"SN-B", second}});
  const std::vector<std::string_view> now = {"SN-NEW", "SN-A", "SN-B"};
  // "SN-NEW" comes first, so each known device moves down one row, and its window must move with
  // it.
  const std::vector<UnitRow> rows = RematchUnitRows(old, now);
  ProcessPendingEvents();
  EXPECT_EQ(Serials(rows), (std::vector<std::string>{"SN-NEW", "SN-A", "SN-B"}));
  EXPECT_EQ(Windows(rows), (std::vector<UnitWindow*>{nullptr, first, second}));
  // Each window is told its new row index exactly once: 1 for first, 2 for second.
  EXPECT_EQ(first->Log()->indexes, std::vector<int>{1});
  EXPECT_EQ(second->Log()->indexes, std::vector<int>{2});
  EXPECT_FALSE(first->Log()->destroyed);
  EXPECT_FALSE(second->Log()->destroyed);
  for (const UnitRow& row : rows) EXPECT_TRUE(row.seen);
  // The windows are taken out of the old table, leaving null pointers, so each window is now
  // referenced only from the returned rows.
  EXPECT_EQ(Windows(old), (std::vector<UnitWindow*>{nullptr, nullptr}));
}

TEST(RematchUnitRows, TheWindowOfAVanishedDeviceIsDestroyed) {
  auto* stays = new StandInUnitWindow;
  auto* vanishes = new StandInUnitWindow;
  const auto vanished_log = vanishes->Log();
  std::vector<UnitRow> old = Rows({{"SN-A", vanishes}, {"SN-B", stays}});
  const std::vector<std::string_view> now = {"SN-B"};
  const std::vector<UnitRow> rows = RematchUnitRows(old, now);
  // Before events run, the vanished window has been given no index. Its destruction happens only
  // once pending events are processed.
  EXPECT_TRUE(vanished_log->indexes.empty());
  ProcessPendingEvents();
  EXPECT_TRUE(vanished_log->destroyed);
  EXPECT_FALSE(stays->Log()->destroyed);
  // The remaining window moves from row 1 to row 0 and is told so.
  EXPECT_EQ(stays->Log()->indexes, std::vector<int>{0});
  EXPECT_EQ(Windows(rows), std::vector<UnitWindow*>{stays});
}

TEST(RematchUnitRows, NoDevicesDestroysEveryWindow) {
  auto* window = new StandInUnitWindow;
  const auto log = window->Log();
  // A row with no window is allowed and is simply dropped.
  std::vector<UnitRow> old = Rows({{"SN-A", window}, {"SN-B", nullptr}});
  EXPECT_TRUE(RematchUnitRows(old, {}).empty());
  ProcessPendingEvents();
  EXPECT_TRUE(log->destroyed);
}

// "Update and Reset Unit" rescans from a handler of the window itself: a device still restarting
// is not found, and its window must stay whole until that handler has returned.
TEST(RematchUnitRows, AWindowWhoseOwnHandlerRescansIsDestroyedOnlyOnceTheHandlerReturns) {
  auto* window = new StandInUnitWindow;
  const auto log = window->Log();
  std::vector<UnitRow> old = Rows({{"SN-A", window}});
  // The lambda runs as the window's own handler. Inside it, processing events neither destroys the
  // window nor schedules it for destruction.
  window->RunAsRescanningHandler([&] {
    EXPECT_TRUE(RematchUnitRows(old, {}).empty());
    ProcessPendingEvents();
    EXPECT_FALSE(log->destroyed) << "destroyed under its own handler";
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(window));
  });
  // Only after the handler has returned is the window scheduled, and the next round of event
  // processing destroys it.
  EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(window));
  ProcessPendingEvents();
  EXPECT_TRUE(log->destroyed);
}

TEST(RematchUnitRows, ADeviceWithAnUnchangedRowKeepsItsWindowAndIndex) {
  auto* window = new StandInUnitWindow;
  std::vector<UnitRow> old = Rows({{"SN-A", nullptr}, {"SN-B", window}});
  const std::vector<std::string_view> now = {"SN-A", "SN-B"};
  const std::vector<UnitRow> rows = RematchUnitRows(old, now);
  EXPECT_EQ(Windows(rows), (std::vector<UnitWindow*>{nullptr, window}));
  // A device that keeps its position is still told its index, 1.
  EXPECT_EQ(window->Log()->indexes, std::vector<int>{1});
}

// Two devices that report one serial number: the window goes with the first of them only, so it
// is never listed twice.
TEST(RematchUnitRows, ADuplicateSerialNumberDoesNotShareAWindow) {
  auto* window = new StandInUnitWindow;
  std::vector<UnitRow> old = Rows({{"SN-A", window}});
  const std::vector<std::string_view> now = {"SN-A", "SN-A"};
  // The window goes to row 0, the first "SN-A". Row 1 gets no window, and the window receives the
  // single index 0.
  const std::vector<UnitRow> rows = RematchUnitRows(old, now);
  ProcessPendingEvents();
  EXPECT_EQ(Windows(rows), (std::vector<UnitWindow*>{window, nullptr}));
  EXPECT_EQ(Serials(rows), (std::vector<std::string>{"SN-A", "SN-A"}));
  EXPECT_EQ(window->Log()->indexes, std::vector<int>{0});
  EXPECT_FALSE(window->Log()->destroyed);
}

TEST(RematchUnitRows, SerialNumbersCompareExactly) {
  auto* window = new StandInUnitWindow;
  const auto log = window->Log();
  std::vector<UnitRow> old = Rows({{"sn-a", window}});
  // "SN-A" differs in case and "sn-a " has a trailing space, so neither matches "sn-a". Both rows
  // are left windowless, and the window is treated as vanished.
  const std::vector<std::string_view> now = {"SN-A", "sn-a "};
  EXPECT_EQ(Windows(RematchUnitRows(old, now)), (std::vector<UnitWindow*>{nullptr, nullptr}));
  ProcessPendingEvents();
  EXPECT_TRUE(log->destroyed);
}

}  // namespace
