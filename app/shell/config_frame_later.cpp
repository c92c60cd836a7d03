// The commands whose work lands with configuration files and firmware update. Until then each
// does nothing and answers that nothing happened.
#include "config_frame.h"

bool QuorvelConfigFrame::SaveConfig(const wxString&) { return false; }

bool QuorvelConfigFrame::ReadConfig(const wxString&) { return false; }

void QuorvelConfigFrame::UploadFirmware(const wxString&) {}
