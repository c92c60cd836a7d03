// Which configuration window a device gets, by the radio type its card reports.
#pragma once

#include <string_view>

class QuorvelConfigFrame;
class UnitListWindow;

using ConfigWindowMaker = QuorvelConfigFrame* (*)(int index, UnitListWindow* list_window);

// The window of a supported radio type, named exactly as the card reports it ("Dravlin",
// "Zephrin", "Pellaro", "Hathrin"); none for any other text, letter case included.
ConfigWindowMaker SupportedRadioWindow(std::string_view radio_type);
// The window for any radio type that SupportedRadioWindow does not know.
QuorvelConfigFrame* NewUnknownConfigFrame(int index, UnitListWindow* list_window);
