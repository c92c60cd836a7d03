// The radio-type table of the configuration windows.
#include "radios/radio_windows.h"

#include <array>

#include "radios/hathrin_config_frame.h"
#include "radios/pellaro_config_frame.h"
#include "radios/unknown_config_frame.h"
#include "radios/vaskel_config_frame.h"
#include "radios/zephrin_config_frame.h"

namespace {

// One instantiation per window class gives each table entry a plain function pointer of the
// ConfigWindowMaker type; the window is built with new and handed to the caller.
template <class Window>
QuorvelConfigFrame* NewWindow(int index, UnitListWindow* list_window, const wxString& password) {
  return new Window(index, list_window, password);
}

struct SupportedType {
  std::string_view reported;
  ConfigWindowMaker make;
};

// Compared in this order with the card's exact text. A new type needs its frame's name and
// NewWindow entry here, and a larger count in the array type.
constexpr std::array<SupportedType, 4> supported_types = {{
    {VaskelConfigFrame::kRadioTypeName, &NewWindow<VaskelConfigFrame>},
    {ZephrinConfigFrame::kRadioTypeName, &NewWindow<ZephrinConfigFrame>},
    {PellaroConfigFrame::kRadioTypeName, &NewWindow<PellaroConfigFrame>},
    {HathrinConfigFrame::kRadioTypeName, &NewWindow<HathrinConfigFrame>},
}};

}  // namespace

ConfigWindowMaker SupportedRadioWindow(std::string_view radio_type) {
  for (const SupportedType& type : supported_types)
    if (type.reported == radio_type) return type.make;
  // Null for any text that matches no entry, an empty one included.
  return nullptr;
}

QuorvelConfigFrame* NewUnknownConfigFrame(int index, UnitListWindow* list_window,
                                          const wxString& password) {
  return NewWindow<UnknownConfigFrame>(index, list_window, password);
}
