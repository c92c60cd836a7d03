// The "Dravlin" configuration window and its template table.
#include "vaskel_config_frame.h"

#include "radio_rows.h"

RadioRowTable<8> vaskel_empty_config = {
    RadioRow("network name"),
    RadioRow("station name"),
    RadioRow("mac address"),
    RadioRow("ap density"),
    RadioRow("transmit rate"),
    RadioRow("medium reservation"),
    RadioRow("network operation"),
    RadioRow("channel"),
};

VaskelConfigFrame::VaskelConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : RadioTypeFrame(index, list_window, password, vaskel_empty_config, kRadioTypeName) {}
