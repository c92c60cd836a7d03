// The "Dravlin" configuration window.
#include "vaskel_config_frame.h"

// Builds the Dravlin window for the listed device at index, with the password the device took.
VaskelConfigFrame::VaskelConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, vaskel_empty_config, kRadioTypeName) {}
