// The "Zephrin" configuration window.
#include "zephrin_config_frame.h"

// Builds the Zephrin window for the listed device at index, with the password the device took.
ZephrinConfigFrame::ZephrinConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, zephrin_empty_config, kRadioTypeName) {}
