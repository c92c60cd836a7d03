// Firmware update from release files and QD image files.
#include "config_frame.h"

void QuorvelConfigFrame::UploadFirmware(const wxString&) {}
