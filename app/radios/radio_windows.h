// Which configuration window a device gets, by the radio type its card reports.
#pragma once

#include <string_view>

#include <wx/string.h>

class QuorvelConfigFrame;
class UnitListWindow;

// Builds the window with the password the device took, which its constructor's requests carry.
using ConfigWindowMaker = QuorvelConfigFrame* (*)(int index, UnitListWindow* list_window,
                                                 const wxString& password);

// The window of a supported radio type, named exactly as the card reports it ("Dravlin",
// "Zephrin", "Pellaro", "Hathrin"); none for any other text, letter case included.
ConfigWindowMaker SupportedRadioWindow(std::string_view radio_type);
// The window for any radio type that SupportedRadioWindow does not know.
QuorvelConfigFrame* NewUnknownConfigFrame(int index, UnitListWindow* list_window,
                                          const wxString& password);
