// The texts of the logo page, the first page of the device notebook.
#pragma once

#include <wx/string.h>

// "1.05" for major 1 and minor 5: a minor number below 10 gets a leading zero.
wxString FirmwareVersionText(int major, int minor);
// The utility's name (the default name when the branding left it empty), its version and a blank.
wxString UtilityLineText();
