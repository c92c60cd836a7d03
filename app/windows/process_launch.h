// Starting a desktop command as a process of its own.
#pragma once

#include <wx/string.h>

// Splits `command` into words as a Unix command line (quotes and backslashes group, nothing is
// expanded) and runs the first word with the rest as its arguments, found through PATH. No shell
// sees any part of it. The process is not waited for and is not a child of this one, so it leaves
// no zombie. True when the program started; false when the command is empty or the start failed.
bool StartDetachedProcess(const wxString& command);
