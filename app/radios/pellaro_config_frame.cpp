// The "Pellaro" configuration window and its template table.
#include "pellaro_config_frame.h"

#include "radio_row.h"

std::array<quor_config, 5> pellaro_empty_config = {
    RadioRow("ESSID"),
    RadioRow("station name"),
    RadioRow("mac address"),
    RadioRow("operating mode"),
    RadioRow("refresh interval"),
};

PellaroConfigFrame::PellaroConfigFrame(int index, QuorvelListFrame* list_window)
    : RadioTypeFrame(index, list_window, pellaro_empty_config, kRadioTypeName) {}
