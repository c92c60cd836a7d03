// The "Hathrin" radio notebook: its two pages and the rows they show.
#include "hathrin_notebook.h"

#include <string>
#include <vector>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "config_rows.h"
#include "hathrin_rows.h"
#include "layout.h"
#include "network_operations.h"
#include "quorvel_notebook.h"
#include "vaskel_rows.h"

HathrinNotebook::HathrinNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

void HathrinNotebook::CreateHardwarePage() {
  basic_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  network_name_ =
      std::make_unique<NetworkNameField>(basic_page_, *column, "ESSID :", kRowGap);
  station_name_ = std::make_unique<StationNameField>(basic_page_, *column);
  operating_mode_ = std::make_unique<NetworkOperationGroup>(
      basic_page_, *column, "Operating mode", hathrin_operating_modes, DeviceNotebook()->IsAnAp());
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, basic_page_, column, "Basic");
}

// The rows below the MAC-address group keep fixed gaps; only the page's last spacer stretches.
void HathrinNotebook::CreateAdvancedPage() {
  advanced_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  mac_address_ = std::make_unique<MacAddressGroup>(advanced_page_, *column);
  column->Add(0, kRowGap);
  antenna_diversity_ = std::make_unique<AntennaDiversityBox>(advanced_page_, *column);
  column->Add(0, kRowGap);
  transmit_rates_ =
      std::make_unique<TransmitRateBoxes>(advanced_page_, *column, hathrin_transmit_rates);
  medium_reservation_ = std::make_unique<MediumReservationField>(advanced_page_, *column);
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, advanced_page_, column, "Advanced");
}

void HathrinNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.RadioConfigArray();
  network_name_->ShowConfig(rows[hathrin_rows::kEssid]);
  station_name_->ShowConfig(rows[hathrin_rows::kStationName]);
  operating_mode_->ShowConfig(rows[hathrin_rows::kOperatingMode], rows[hathrin_rows::kChannel]);
  mac_address_->ShowConfig(rows[hathrin_rows::kMacAddress], window);
  antenna_diversity_->ShowConfig(rows[hathrin_rows::kAntennaDiversity]);
  transmit_rates_->ShowConfig(rows[hathrin_rows::kTransmitRate]);
  medium_reservation_->ShowConfig(rows[hathrin_rows::kMediumReservation]);
}

void HathrinNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows = toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray();
  network_name_->SetConfigFromDisplay(rows[hathrin_rows::kEssid]);
  station_name_->SetConfigFromDisplay(rows[hathrin_rows::kStationName]);
  operating_mode_->SetConfigFromDisplay(rows[hathrin_rows::kOperatingMode], rows[hathrin_rows::kChannel]);
  mac_address_->SetConfigFromDisplay(rows[hathrin_rows::kMacAddress]);
  antenna_diversity_->SetConfigFromDisplay(rows[hathrin_rows::kAntennaDiversity]);
  transmit_rates_->SetConfigFromDisplay(rows[hathrin_rows::kTransmitRate]);
  medium_reservation_->SetConfigFromDisplay(rows[hathrin_rows::kMediumReservation]);
}

// Every check runs; the result fails when any did.
bool HathrinNotebook::ConfigIsValid(wxString& errors) {
  const bool name_valid = network_name_->ConfigIsValid(errors);
  const bool channel_valid = operating_mode_->ConfigIsValid(errors);
  const bool mac_valid = mac_address_->ConfigIsValid(errors);
  const bool rates_valid = RatesAreValid(errors);
  const bool reservation_valid = medium_reservation_->ConfigIsValid(errors);
  return name_valid && channel_valid && mac_valid && rates_valid && reservation_valid;
}

bool HathrinNotebook::RatesAreValid(wxString& errors) const {
  std::string messages;
  const std::vector<std::string> rates = transmit_rates_->Texts();
  const bool valid = RateBoxesPass(rates, messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}

int HathrinNotebook::FindTransmitString(std::string_view value) {
  return FindTransmitRate(value).value_or(-1);
}
