// Timing a step the way the user waits for it: run from a running event loop, as a click's
// handler is, and over only once the window it changed has been painted and the loop has nothing
// left to do. Outside a loop the toolkit neither dispatches the redraw a step leaves pending nor
// paints, so the time of the step alone would leave out what the user sees last.
#pragma once

#include <functional>

class wxWindow;

namespace bench {

struct PaintedStep {
  double step = 0;   // seconds from the start of the step until it returned
  double total = 0;  // until the loop was idle after the paint
};

// Runs `step` as an event handler of a running loop and times it until the loop is idle after
// `window` or one of its child windows was painted once `step` had returned.
PaintedStep TimeUntilPaintedAndIdle(wxWindow& window, const std::function<void()>& step);

}  // namespace bench
