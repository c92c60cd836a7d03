// The user guide and the desktop command that opens it.
#pragma once

#include <wx/string.h>

extern const char userGuideFile[];

// The open command, empty until the device list window looks it up; kept for the whole run.
extern wxString helpCommand;

// The desktop's open command for `file`, found through its extension in the MIME database; empty
// when the extension has no file type or the type has no open command.
wxString OpenCommandFor(const wxString& file);
