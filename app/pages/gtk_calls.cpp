// The calls into GTK: the notebooks' tab strip and its room, the input grab.
#include "pages/gtk_calls.h"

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
