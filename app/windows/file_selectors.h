// The three file selectors of a configuration window and the one place that runs them, so that a
// test can answer them as a user would.
#pragma once

#include <wx/string.h>

struct FileSelector {
  const char* title;
  const wxString& default_name;
  const char* extension;
  const char* wildcard;
  int style;
};

// A save dialog that names a new file or an existing one, without an overwrite question.
extern const FileSelector save_config_selector;
// Open dialogs: they choose a file that exists.
extern const FileSelector load_config_selector;
extern const FileSelector firmware_selector;

// The toolkit's modal file selector, without parent and in the working directory: the chosen
// path, or empty when cancelled.
wxString ChooseFile(const FileSelector& selector);
