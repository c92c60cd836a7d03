// A leak of GTK's own, silenced for the binaries that show a configuration window: a notebook
// with its tabs on the left keeps two short strings from setting itself scrollable once it is
// shown, and never frees them.
extern "C" const char* __lsan_default_suppressions() { return "leak:gtk_notebook_set_scrollable\n"; }
