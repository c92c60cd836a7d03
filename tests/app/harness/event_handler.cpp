// A step run from a running event loop.
#include "event_handler.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

void RunAsEventHandler(const std::function<void()>& step) {
  wxGUIEventLoop loop;
  // A timer's handler runs from the loop's own dispatch, as a click or a menu command does.
  wxTimer start;
  start.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    step();
    loop.Exit();
  });
  start.StartOnce(1);
  loop.Run();
}
