// The draw signal of a multi-line text field's GTK text view.
#include "text_paints.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace {

gboolean CountDraw(GtkWidget*, cairo_t*, gpointer count) {
  ++*static_cast<int*>(count);
  return FALSE;  // the view draws itself as ever
}

}  // namespace

// A multi-line field is a scrolled window holding the text view.
TextPaints::TextPaints(wxTextCtrl& field)
    : view_(gtk_bin_get_child(GTK_BIN(field.GetHandle()))),
      handler_(g_signal_connect(view_, "draw", G_CALLBACK(CountDraw), &count_)) {}

TextPaints::~TextPaints() { g_signal_handler_disconnect(view_, handler_); }
