// Watching the X display from outside the programs that draw on it: when a top-level window of a
// given title is mapped, and when something is first drawn inside it, from the X server's own
// reports (the root window's notices of its children being mapped, and damage reports of the
// screen, which the server sends as pixels change).
#pragma once

#include <chrono>
#include <optional>
#include <string>

struct _XDisplay;

class ScreenWatch {
 public:
  using Clock = std::chrono::steady_clock;

  // On the display that DISPLAY names.
  ScreenWatch();
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // Why the display cannot be watched (no display, no damage extension), or empty.
  const std::string& failure() const { return failure_; }

  struct Shown {
    Clock::time_point mapped, drawn;
  };
  // Waits until a top-level window titled `title` is mapped and then drawn in; nullopt when that
  // has not happened by `deadline`.
  std::optional<Shown> WaitUntilDrawn(const std::string& title, Clock::time_point deadline);
  // Waits until nothing has been drawn in the window of the last WaitUntilDrawn for `quiet`, or
  // until `deadline`.
  void WaitUntilQuiet(Clock::duration quiet, Clock::time_point deadline);
  // Whether the root window has a property of that name.
  bool RootHasProperty(const char* name);

 private:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The next event, or false at `deadline`; `drawn` is set when it drew inside `area`.
  bool NextEvent(Clock::time_point deadline, const Area* area, bool& drawn,
                 unsigned long& mapped_window);

  _XDisplay* display_ = nullptr;
  unsigned long root_ = 0;
  unsigned long damage_ = 0;
  int damage_event_base_ = 0;
  Area shown_area_;
  std::string failure_;
};
