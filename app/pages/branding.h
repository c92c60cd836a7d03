// The branding texts: compiled-in defaults that custom.txt may replace, and the fixed default file
// names offered by the file selectors.
#pragma once

#include <wx/string.h>

extern wxString unitListTitle;
extern wxString companyName;
extern wxString companyURL;
extern wxString utilityName;

extern const wxString DefaultConfigFileName;
extern const wxString DefaultRmuFileName;
