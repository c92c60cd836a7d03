// The row of asterisks that stands for a key in its field. The key forms and the check of a mask
// are the row model's (encryption_keys.h).
#pragma once

#include <wx/string.h>

// `string` becomes `count` asterisks; a count of 0 or below leaves it empty.
void WriteAsterisks(wxString& string, int count);
