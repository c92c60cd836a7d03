// The "Hathrin" configuration window and its template table.
#include "hathrin_config_frame.h"

#include "radio_rows.h"

RadioRowTable<8> hathrin_empty_config = {
    RadioRow("ESSID"),
    RadioRow("station name"),
    RadioRow("mac address"),
    RadioRow("operating mode"),
    RadioRow("medium reservation"),
    RadioRow("channel"),
    RadioRow("transmit rate"),
    RadioRow("antenna diversity"),
};

HathrinConfigFrame::HathrinConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, hathrin_empty_config, kRadioTypeName) {}
