// The mark by which a window manager tells the programs on a display that it runs, for window
// benchmarks on a display without one.
#pragma once

#include <X11/Xlib.h>

namespace bench {

// The display that scripts/with-xvfb starts runs no window manager. GTK then asks the X server,
// at every frame it draws, whether one has come since (a round trip each, for the root window's
// _NET_SUPPORTING_WM_CHECK), where on a desktop it finds the window manager's check window once:
// on this display a benchmark's windows would pay for every frame what no desktop pays. While it
// lives, this marks the display as a window manager that supports no hint: GTK finds the mark
// and otherwise does what it does without a window manager, for want of a hint to use.
class WindowManagerMark {
 public:
  // On the display of $DISPLAY, through a connection of its own.
  WindowManagerMark();
  ~WindowManagerMark();
  WindowManagerMark(const WindowManagerMark&) = delete;
  WindowManagerMark& operator=(const WindowManagerMark&) = delete;

  // False when the display did not open or already had a window manager's mark.
  bool made() const { return check_window_ != None; }

 private:
  Display* display_;
  Window check_window_ = None;
};

}  // namespace bench
