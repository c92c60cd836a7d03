// The two pages of a radio type and the page operations over their elements.
#include "pages/radio_type_notebook.h"

#include <cstddef>
#include <span>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "pages/config_rows.h"

namespace {

// The window's radio rows or its scratch rows, from `first`.
std::span<quor_config> WindowRows(quor_config* first, ConfigRows& window) {
  // Whichever array `first` points to must hold at least RadioConfigSize rows, since every element
  // indexes the span by its own row position.
  return {first, static_cast<std::size_t>(window.RadioConfigSize())};
}

}  // namespace

RadioTypeNotebook::RadioTypeNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {}

// The name fields become the first elements, so they are shown, stored and checked before anything
// the type adds. Because both pages share one element list, the type must build "Basic" before
// starting "Advanced".
wxSizer& RadioTypeNotebook::StartBasicPage(const NameRows& names) {
  basic_page_ = NewPagePanel(this);
  basic_column_ = new wxBoxSizer(wxVERTICAL);
  network_name_ =
      &AddElement<NetworkNameField>(basic_page_, *basic_column_, names.network_name_label,
                                    names.top_stretch, names.typed_name_check);
  station_name_ = &AddElement<StationNameField>(basic_page_, *basic_column_, names.station_row,
                                                names.station_indent);
  return *basic_column_;
}

void RadioTypeNotebook::FinishBasicPage() {
  AddBuiltPage(*this, basic_page_, basic_column_, "Basic");
}

wxSizer& RadioTypeNotebook::StartAdvancedPage(int mac_stretch) {
  advanced_page_ = NewPagePanel(this);
  advanced_column_ = new wxBoxSizer(wxVERTICAL);
  mac_address_ = &AddElement<MacAddressGroup>(advanced_page_, *advanced_column_, mac_stretch);
  return *advanced_column_;
}

void RadioTypeNotebook::FinishAdvancedPage() {
  AddBuiltPage(*this, advanced_page_, advanced_column_, "Advanced");
}

void RadioTypeNotebook::ShowConfig(ConfigRows& window) {
  // The controls are always filled from the live radio rows, never from the static ones.
  const std::span<const quor_config> rows = WindowRows(window.RadioConfigArray(), window);
  for (const std::unique_ptr<RadioElement>& element : elements_) element->ShowConfig(rows, window);
}

void RadioTypeNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  // A nonzero `toStatic` stores into the static rows, and zero into the live ones; the span length
  // is the same either way.
  const std::span<quor_config> rows =
      WindowRows(toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray(), window);
  for (const std::unique_ptr<RadioElement>& element : elements_)
    element->SetConfigFromDisplay(rows);
}

bool RadioTypeNotebook::ConfigIsValid(wxString& errors) {
  bool valid = true;
  for (const std::unique_ptr<RadioElement>& element : elements_)
    valid = element->ConfigIsValid(errors) && valid;
  return valid;
}
