// The radio notebook of the shared elements.
#include "shared_radio_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "config_rows.h"
#include "layout.h"
#include "quorvel_notebook.h"

namespace guitest {

SharedRadioNotebook::SharedRadioNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  wxPanel* basic = NewPagePanel(this);
  auto* basic_column = new wxBoxSizer(wxVERTICAL);
  network_name_ = std::make_unique<NetworkNameField>(basic, *basic_column, "ESSID :", 10);
  station_name_ = std::make_unique<StationNameField>(basic, *basic_column);
  AddBuiltPage(*this, basic, basic_column, "Basic");
  wxPanel* advanced = NewPagePanel(this);
  auto* advanced_column = new wxBoxSizer(wxVERTICAL);
  mac_address_ = std::make_unique<MacAddressGroup>(advanced, *advanced_column);
  AddBuiltPage(*this, advanced, advanced_column, "Advanced");
}

void SharedRadioNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.RadioConfigArray();
  network_name_->ShowConfig(rows[0]);
  station_name_->ShowConfig(rows[1]);
  mac_address_->ShowConfig(rows[2], window);
}

void SharedRadioNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows = toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray();
  network_name_->SetConfigFromDisplay(rows[0]);
  station_name_->SetConfigFromDisplay(rows[1]);
  mac_address_->SetConfigFromDisplay(rows[2]);
}

// Every check runs; the result fails when any did.
bool SharedRadioNotebook::ConfigIsValid(wxString& errors) {
  const bool name_valid = network_name_->ConfigIsValid(errors);
  const bool mac_valid = mac_address_->ConfigIsValid(errors);
  return name_valid && mac_valid;
}

}  // namespace guitest
