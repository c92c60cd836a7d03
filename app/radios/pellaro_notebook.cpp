// The "Pellaro" radio notebook: its two pages and the rows they show.
#include "pellaro_notebook.h"

#include <optional>
#include <string>

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_rows.h"
#include "layout.h"
#include "pellaro_rows.h"
#include "row_fields.h"

PellaroNotebook::PellaroNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

void PellaroNotebook::CreateHardwarePage() {
  basic_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  network_name_ = std::make_unique<NetworkNameField>(basic_page_, *column, "ESSID :", kRowStretch);
  station_name_ =
      std::make_unique<StationNameField>(basic_page_, *column, StationNameRow::beside_label);
  // A plain box of the page, side by side in one row: no row depends on its choice.
  const auto& operations = pellaro_network_operations.choices;
  network_operation_box_ = NewRadioBox(basic_page_, "Network operation", ChoiceLabels(operations),
                                       static_cast<int>(operations.size()));
  AddStretch(*column, 0, kRowStretch);
  column->Add(network_operation_box_, 0, wxLEFT, kIndentWidth);
  // Below the box the page keeps a gap as high as a stretch, which does not grow with the page.
  column->Add(0, kRowStretch);
  AddBuiltPage(*this, basic_page_, column, "Basic");
}

void PellaroNotebook::CreateAdvancedPage() {
  advanced_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  mac_address_ = std::make_unique<MacAddressGroup>(advanced_page_, *column);
  wxStaticText* refresh_label = NewLabel(advanced_page_, "Refresh interval : ");
  refresh_interval_field_ = NewField(advanced_page_, kPortFieldWidth);
  AddStretch(*column, 0, kRowStretch);
  column->Add(0, kRowGap);
  column->Add(LabelThenFieldRow(refresh_label, refresh_interval_field_));
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, advanced_page_, column, "Advanced");
}

void PellaroNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.RadioConfigArray();
  network_name_->ShowConfig(rows[pellaro_rows::kEssid]);
  station_name_->ShowConfig(rows[pellaro_rows::kStationName]);
  network_operation_box_->SetSelection(ShownChoice(
      pellaro_network_operations, rows[pellaro_rows::kOperatingMode], network_operation_box_->GetSelection()));
  mac_address_->ShowConfig(rows[pellaro_rows::kMacAddress], window);
  refresh_interval_field_->ChangeValue(RowValueText(rows[pellaro_rows::kRefreshInterval]));
}

void PellaroNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows = toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray();
  network_name_->SetConfigFromDisplay(rows[pellaro_rows::kEssid]);
  station_name_->SetConfigFromDisplay(rows[pellaro_rows::kStationName]);
  StoreChoice(pellaro_network_operations, network_operation_box_->GetSelection(),
              rows[pellaro_rows::kOperatingMode]);
  mac_address_->SetConfigFromDisplay(rows[pellaro_rows::kMacAddress]);
  StoreRowValue(rows[pellaro_rows::kRefreshInterval], refresh_interval_field_->GetValue());
}

// Every check runs; the result fails when any did.
bool PellaroNotebook::ConfigIsValid(wxString& errors) {
  const bool name_valid = NetworkNameIsValid(errors);
  const bool mac_valid = mac_address_->ConfigIsValid(errors);
  return name_valid && mac_valid;
}

bool PellaroNotebook::NetworkNameIsValid(wxString& errors) const {
  if (!network_name_->ConfigIsValid(errors)) return false;
  if (network_name_->AnyBox()->GetValue()) return true;
  // The field takes no character without a byte of its own, so the text always converts.
  const std::optional<std::string> name = DeviceBytes(network_name_->Field()->GetValue());
  std::string messages;
  const bool valid = !name || PassesEssidChecks(*name, messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}
