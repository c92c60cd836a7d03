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
// With its configuration filter chosen, a name typed without any "." gets the extension "cfg".
extern const FileSelector save_config_selector;
// Open dialogs: they choose a file that exists.
extern const FileSelector load_config_selector;
extern const FileSelector firmware_selector;

// The toolkit's modal file selector, without parent and in the working directory, its own filter
// chosen first: the chosen path, or empty when cancelled. A save selector whose own filter is
// still chosen when the user answers adds its extension to a file name that holds no ".", so
// that the file is listed where the load selector looks for it; any other name is kept as typed.
wxString ChooseFile(const FileSelector& selector);
