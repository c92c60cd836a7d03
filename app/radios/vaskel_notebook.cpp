// The "Dravlin" radio notebook: its two pages and the rows they show.
#include "vaskel_notebook.h"

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "config_rows.h"
#include "layout.h"
#include "quorvel_notebook.h"
#include "row_text.h"
#include "vaskel_rows.h"

namespace {

// The AP density box stands side by side in one row.
constexpr int kApDensityColumns = 3;
constexpr int kTransmitRateWidth = 120;

}  // namespace

VaskelNotebook::VaskelNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

void VaskelNotebook::CreateHardwarePage() {
  basic_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  network_name_ = std::make_unique<NetworkNameField>(basic_page_, *column,
                                                     "Network name (SSID):", kRowGap);
  station_name_ = std::make_unique<StationNameField>(basic_page_, *column);
  network_operation_ = std::make_unique<NetworkOperationGroup>(
      basic_page_, *column, "Network operation", vaskel_network_operations,
      DeviceNotebook()->IsAnAp());
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, basic_page_, column, "Basic");
}

void VaskelNotebook::CreateAdvancedPage() {
  advanced_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  mac_address_ = std::make_unique<MacAddressGroup>(advanced_page_, *column);
  ap_density_box_ =
      NewRadioBox(advanced_page_, "AP density", TextList(vaskel_ap_density_labels), kApDensityColumns);
  column->Add(0, kRowGap);
  column->Add(IndentedRow({ap_density_box_}));
  wxStaticText* rate_label = NewLabel(advanced_page_, "Transmit rate : ");
  transmit_rate_box_ =
      NewReadOnlyCombo(advanced_page_, kTransmitRateWidth, ChoiceLabels(vaskel_transmit_rates));
  column->Add(0, kRowGap);
  column->Add(IndentedRow({rate_label, transmit_rate_box_}));
  medium_reservation_ = std::make_unique<MediumReservationField>(advanced_page_, *column);
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, advanced_page_, column, "Advanced");
}

void VaskelNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.RadioConfigArray();
  network_name_->ShowConfig(rows[vaskel_rows::kNetworkName]);
  station_name_->ShowConfig(rows[vaskel_rows::kStationName]);
  network_operation_->ShowConfig(rows[vaskel_rows::kNetworkOperation], rows[vaskel_rows::kChannel]);
  mac_address_->ShowConfig(rows[vaskel_rows::kMacAddress], window);
  ap_density_box_->SetSelection(
      ShownApDensity(rows[vaskel_rows::kApDensity], ap_density_box_->GetSelection()));
  const int rate = FindTransmitString(RowValue(rows[vaskel_rows::kTransmitRate]));
  transmit_rate_box_->SetSelection(rate >= 0 ? rate : kRateShownForAnyOtherWord);
  medium_reservation_->ShowConfig(rows[vaskel_rows::kMediumReservation]);
}

void VaskelNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows = toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray();
  network_name_->SetConfigFromDisplay(rows[vaskel_rows::kNetworkName]);
  station_name_->SetConfigFromDisplay(rows[vaskel_rows::kStationName]);
  network_operation_->SetConfigFromDisplay(rows[vaskel_rows::kNetworkOperation], rows[vaskel_rows::kChannel]);
  mac_address_->SetConfigFromDisplay(rows[vaskel_rows::kMacAddress]);
  StoreApDensity(ap_density_box_->GetSelection(), rows[vaskel_rows::kApDensity]);
  StoreTransmitRate(transmit_rate_box_->GetSelection(), rows[vaskel_rows::kTransmitRate]);
  medium_reservation_->SetConfigFromDisplay(rows[vaskel_rows::kMediumReservation]);
}

// Every check runs; the result fails when any did.
bool VaskelNotebook::ConfigIsValid(wxString& errors) {
  const bool name_valid = network_name_->ConfigIsValid(errors);
  const bool channel_valid = network_operation_->ConfigIsValid(errors);
  const bool mac_valid = mac_address_->ConfigIsValid(errors);
  const bool reservation_valid = medium_reservation_->ConfigIsValid(errors);
  return name_valid && channel_valid && mac_valid && reservation_valid;
}

int VaskelNotebook::FindTransmitString(std::string_view value) {
  return FindTransmitRate(value).value_or(-1);
}
