// The "Zephrin" radio notebook: its two pages and the rows they show.
#include "zephrin_notebook.h"

#include <string>
#include <vector>

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_rows.h"
#include "layout.h"
#include "row_fields.h"
#include "zephrin_rows.h"

namespace {

// The international-timeout row stands close below the radio mode it belongs to.
constexpr int kTimeoutGap = 10;
// Every choice of the radio-mode box on one line, and both of the dsmu box.
constexpr int kRadioModeColumns = 3;
constexpr int kDsmuColumns = 2;

}  // namespace

ZephrinNotebook::ZephrinNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

// The stretching spacers that open both pages and close Basic are shorter than the others.
void ZephrinNotebook::CreateHardwarePage() {
  basic_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  network_name_ =
      std::make_unique<NetworkNameField>(basic_page_, *column, "ESSID :", kRowGap);
  station_name_ = std::make_unique<StationNameField>(
      basic_page_, *column, StationNameRow::below_label, FieldIndent::border);
  radio_mode_box_ = NewRadioBox(basic_page_, "Radio mode",
                                ChoiceLabels(zephrin_radio_modes.choices), kRadioModeColumns);
  radio_mode_box_->Bind(wxEVT_RADIOBOX,
                        [this](wxCommandEvent& event) { OnRadioModeSelection(event); });
  AddStretch(*column, 0, kRowStretch);
  column->Add(IndentedRow({radio_mode_box_}));
  timeout_label_ = NewLabel(basic_page_, "International timeout :");
  timeout_field_ = NewField(basic_page_, kPortFieldWidth);
  minutes_label_ = NewLabel(basic_page_, " mn");
  column->Add(0, kTimeoutGap);
  column->Add(IndentedRow({timeout_label_, timeout_field_, minutes_label_}));
  AddStretch(*column, 0, kRowGap);
  AddBuiltPage(*this, basic_page_, column, "Basic");
}

void ZephrinNotebook::CreateAdvancedPage() {
  advanced_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  mac_address_ = std::make_unique<MacAddressGroup>(advanced_page_, *column, kRowGap);
  dsmu_box_ = NewRadioBox(advanced_page_, "dsmu : ", ChoiceLabels(zephrin_dsmu_words.choices),
                          kDsmuColumns);
  AddStretch(*column, 0, kRowGap);
  column->Add(IndentedRow({dsmu_box_}));
  AddStretch(*column, 0, kRowGap);
  antenna_diversity_ = std::make_unique<AntennaDiversityBox>(advanced_page_, *column);
  AddStretch(*column, 0, kRowGap);
  transmit_rates_ =
      std::make_unique<TransmitRateBoxes>(advanced_page_, *column, zephrin_transmit_rates);
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, advanced_page_, column, "Advanced");
}

void ZephrinNotebook::OnRadioModeSelection(wxCommandEvent&) {
  ShowInternationalTimeout(AsksForInternationalTimeout(radio_mode_box_->GetSelection()));
}

void ZephrinNotebook::ShowInternationalTimeout(bool shown) {
  ShowRow({timeout_label_, timeout_field_, minutes_label_}, shown);
}

void ZephrinNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.RadioConfigArray();
  network_name_->ShowConfig(rows[zephrin_rows::kEssid]);
  station_name_->ShowConfig(rows[zephrin_rows::kStationName]);
  radio_mode_box_->SetSelection(
      ShownChoice(zephrin_radio_modes, rows[zephrin_rows::kRadioMode], radio_mode_box_->GetSelection()));
  timeout_field_->ChangeValue(RowValueText(rows[zephrin_rows::kInternationalTimeout]));
  ShowInternationalTimeout(AsksForInternationalTimeout(radio_mode_box_->GetSelection()));
  mac_address_->ShowConfig(rows[zephrin_rows::kMacAddress], window);
  dsmu_box_->SetSelection(
      ShownChoice(zephrin_dsmu_words, rows[zephrin_rows::kDsmu], dsmu_box_->GetSelection()));
  antenna_diversity_->ShowConfig(rows[zephrin_rows::kAntennaDiversity]);
  transmit_rates_->ShowConfig(rows[zephrin_rows::kTransmitRate]);
}

void ZephrinNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows = toStatic ? window.StaticRadioConfigArray() : window.RadioConfigArray();
  network_name_->SetConfigFromDisplay(rows[zephrin_rows::kEssid]);
  station_name_->SetConfigFromDisplay(rows[zephrin_rows::kStationName]);
  StoreChoice(zephrin_radio_modes, radio_mode_box_->GetSelection(), rows[zephrin_rows::kRadioMode]);
  // Stored also while the row is hidden.
  StoreRowValue(rows[zephrin_rows::kInternationalTimeout], timeout_field_->GetValue());
  mac_address_->SetConfigFromDisplay(rows[zephrin_rows::kMacAddress]);
  StoreChoice(zephrin_dsmu_words, dsmu_box_->GetSelection(), rows[zephrin_rows::kDsmu]);
  antenna_diversity_->SetConfigFromDisplay(rows[zephrin_rows::kAntennaDiversity]);
  transmit_rates_->SetConfigFromDisplay(rows[zephrin_rows::kTransmitRate]);
}

// Every check runs; the result fails when any did.
bool ZephrinNotebook::ConfigIsValid(wxString& errors) {
  const bool name_valid = network_name_->ConfigIsValid(errors);
  const bool timeout_valid = TimeoutIsValid(errors);
  const bool mac_valid = mac_address_->ConfigIsValid(errors);
  const bool rates_valid = RatesAreValid(errors);
  return name_valid && timeout_valid && mac_valid && rates_valid;
}

// The timeout is checked for the radio mode chosen, whether or not its row is shown. The field
// takes only characters of one byte each, so its text always converts.
bool ZephrinNotebook::TimeoutIsValid(wxString& errors) const {
  if (!AsksForInternationalTimeout(radio_mode_box_->GetSelection())) return true;
  std::string messages;
  const std::string typed = DeviceBytes(timeout_field_->GetValue()).value_or("");
  const bool valid = InternationalTimeoutPasses(typed.c_str(), messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}

bool ZephrinNotebook::RatesAreValid(wxString& errors) const {
  std::string messages;
  const std::vector<std::string> rates = transmit_rates_->Texts();
  const bool valid = RatePairPasses(rates, messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}
