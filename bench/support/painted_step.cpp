// A step, the paint it leads to and the idle loop after it.
#include "painted_step.h"

#include <chrono>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// `window` and its child windows at any depth: a composite control, such as the generic list,
// paints its rows in a child window of its own.
void CollectWindows(wxWindow& window, std::vector<wxWindow*>& windows) {
  windows.push_back(&window);
  for (wxWindow* child : window.GetChildren()) CollectWindows(*child, windows);
}

}  // namespace

PaintedStep TimeUntilPaintedAndIdle(wxWindow& window, const std::function<void()>& step) {
  wxGUIEventLoop loop;
  bool stepped = false, painted = false;
  Clock::time_point start, returned, end;

  const auto on_paint = [&](wxPaintEvent& paint) {
    painted = painted || stepped;
    paint.Skip();  // the window's own handler paints
  };
  std::vector<wxWindow*> windows;
  CollectWindows(window, windows);
  for (wxWindow* each : windows) each->Bind(wxEVT_PAINT, on_paint);

  // Idle events come once the loop has dispatched everything pending; the redraw that the step
  // asked for is among them only once the toolkit's frame is due, so until the paint has been
  // seen the loop is asked for more idle events rather than left to sleep.
  const auto on_idle = [&](wxIdleEvent& idle) {
    idle.Skip();
    if (!stepped) return;
    if (!painted) {
      idle.RequestMore();
      return;
    }
    end = Clock::now();
    loop.Exit();
  };
  wxTheApp->Bind(wxEVT_IDLE, on_idle);

  // A timer's handler runs from the loop's own dispatch, as a click's does.
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    start = Clock::now();
    step();
    returned = Clock::now();
    stepped = true;
  });
  timer.StartOnce(1);
  loop.Run();

  wxTheApp->Unbind(wxEVT_IDLE, on_idle);
  for (wxWindow* each : windows) each->Unbind(wxEVT_PAINT, on_paint);
  return {std::chrono::duration<double>(returned - start).count(),
          std::chrono::duration<double>(end - start).count()};
}

}  // namespace bench
