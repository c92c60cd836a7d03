// The calls into GTK: the notebooks' tab strip and its room, the input grab, the pass of events
// before the layout.
#include "pages/gtk_calls.h"

#include <vector>

#include <gtk/gtk.h>
#include <wx/notebook.h>

void KeepAllTabsInView(wxNotebook& notebook) {
  gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook.GetHandle()), FALSE);
}

// What GTK asks for the notebook: with a tab strip that does not scroll, that is the room of every
// tab and the frame around the page, the page itself asking nothing there.
wxSize TabsRoom(wxNotebook& notebook) {
  GtkWidget* widget = notebook.GetHandle();
  int minimum_width = 0, natural_width = 0, minimum_height = 0, natural_height = 0;
  gtk_widget_get_preferred_width(widget, &minimum_width, &natural_width);
  gtk_widget_get_preferred_height(widget, &minimum_height, &natural_height);
  return {minimum_width, minimum_height};
}

InputGrab::InputGrab() : sink_(gtk_invisible_new()) {
  gtk_widget_show(sink_);
  gtk_grab_add(sink_);
}

InputGrab::~InputGrab() {
  gtk_grab_remove(sink_);
  gtk_widget_destroy(sink_);
}

// GLib's own iteration, stopped where the highest source ready ranks after the events. A prepare
// that is not followed by a check leaves the sources it found ready for the next iteration, which
// dispatches them as if this pass had not looked. The check goes no further than that rank: once
// a source of it is ready, GLib stops looking at the ranks after it.
void DispatchEventsBeforeLayout() {
  GMainContext* context = g_main_context_default();
  if (!g_main_context_acquire(context)) return;
  std::vector<GPollFD> fds(16);
  for (;;) {
    gint ready_priority = G_MAXINT;
    if (!g_main_context_prepare(context, &ready_priority) || ready_priority > G_PRIORITY_HIGH_IDLE)
      break;
    gint timeout = 0;
    gint count;
    while ((count = g_main_context_query(context, ready_priority, &timeout, fds.data(),
                                         static_cast<gint>(fds.size()))) >
           static_cast<gint>(fds.size()))
      fds.resize(static_cast<std::size_t>(count));
    g_main_context_get_poll_func(context)(fds.data(), static_cast<guint>(count), 0);
    g_main_context_check(context, ready_priority, fds.data(), count);
    g_main_context_dispatch(context);
  }
  g_main_context_release(context);
}
