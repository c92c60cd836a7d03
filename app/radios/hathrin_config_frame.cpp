// The "Hathrin" configuration window.
#include "hathrin_config_frame.h"

// Forwards the device index, list window and password to RadioTypeFrame, together with
// hathrin_empty_config and the type name.
HathrinConfigFrame::HathrinConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, hathrin_empty_config, kRadioTypeName) {}
