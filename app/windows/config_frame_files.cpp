// Configuration files: saving the display with the device's logs, and loading rows into the device.
#include "config_frame.h"

bool QuorvelConfigFrame::SaveConfig(const wxString&) { return false; }

bool QuorvelConfigFrame::ReadConfig(const wxString&) { return false; }
