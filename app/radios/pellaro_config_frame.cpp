// The "Pellaro" configuration window.
#include "pellaro_config_frame.h"

// Forwards the device index, list window and password to RadioTypeFrame, together with
// pellaro_empty_config and the type name.
PellaroConfigFrame::PellaroConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, pellaro_empty_config, kRadioTypeName) {}
