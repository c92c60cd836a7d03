// The logo page's version texts.
#include "pages/logo_texts.h"

#include "model/files/utility_version.h"
#include "pages/branding.h"

// A minor of 9 or below takes the form "%d.0%d", so major 1 and minor 5 give "1.05"; minor 12
// takes "%d.%d" and gives "1.12".
wxString FirmwareVersionText(int major, int minor) {
  return wxString::Format(minor > 9 ? "%d.%d" : "%d.0%d", major, minor);
}

wxString UtilityLineText() {
  const wxString name = utilityName.empty() ? wxString("Configuration Utility") : utilityName;
  // The minor version is formatted with %s, so it is inserted as text.
  return name + wxString::Format(" %d.%s", kUtilityMajorVersion, kUtilityMinorVersion);
}
