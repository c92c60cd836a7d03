// The "Pellaro" configuration window and its template table.
#include "pellaro_config_frame.h"

#include "radio_rows.h"

RadioRowTable<5> pellaro_empty_config = {
    RadioRow("ESSID"),
    RadioRow("station name"),
    RadioRow("mac address"),
    RadioRow("operating mode"),
    RadioRow("refresh interval"),
};

PellaroConfigFrame::PellaroConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, pellaro_empty_config, kRadioTypeName) {}
