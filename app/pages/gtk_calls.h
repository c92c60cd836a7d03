// The utility's only calls into GTK itself, for what the toolkit does not offer: a notebook's tab
// strip that never scrolls and the room its tabs then need, a grab that sends every input of
// the utility nowhere, and a pass of the pending events that leaves the layout and drawing for
// later.
#pragma once

#include <wx/gdicmn.h>

class wxNotebook;
typedef struct _GtkWidget GtkWidget;

// Every notebook of the utility keeps all its tabs in view: its tab strip never scrolls, so the
// notebook asks for the room its tabs need. Called when a notebook is built.
void KeepAllTabsInView(wxNotebook& notebook);
// The room the notebook's tabs need with the tabs it has now, frame included.
wxSize TabsRoom(wxNotebook& notebook);

// While it lives, an invisible widget holds the toolkit's grab, as GTK's own drag and drop does:
// input to every window of the utility, close boxes included, goes nowhere, while the windows
// keep their look and keep being drawn.
class InputGrab {
 public:
  InputGrab();
  ~InputGrab();
  InputGrab(const InputGrab&) = delete;
  InputGrab& operator=(const InputGrab&) = delete;

 private:
  GtkWidget* sink_;
};

// While any is ready, dispatches what GTK handles before it lays out and draws: input and the
// display's other events, timers, and the sources that GLib ranks with them (G_PRIORITY_HIGH_IDLE
// and above). The text views' line layout, the resizes and the frames, all ranked after those,
// stay pending for the next pass that takes everything.
void DispatchEventsBeforeLayout();
