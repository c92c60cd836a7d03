// The "Zephrin" configuration window and its template table.
#include "zephrin_config_frame.h"

#include "radio_rows.h"

RadioRowTable<8> zephrin_empty_config = {
    RadioRow("ESSID"),
    RadioRow("station name"),
    RadioRow("mac address"),
    RadioRow("radio mode"),
    RadioRow("international timeout"),
    RadioRow("dsmu"),
    RadioRow("transmit rate"),
    RadioRow("antenna diversity"),
};

ZephrinConfigFrame::ZephrinConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, zephrin_empty_config, kRadioTypeName) {}
