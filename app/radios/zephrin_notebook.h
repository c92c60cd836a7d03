// The radio notebook of the radio cards that report "Zephrin": the "Radio" page of a
// ZephrinConfigFrame. "Basic" holds the network and station names and the radio mode with the
// timeout of international roaming, "Advanced" the MAC address, dsmu, antenna diversity and the
// pair of transmit-rate boxes.
#pragma once

#include <cstddef>
#include <memory>

#include "antenna_diversity_box.h"
#include "mac_address_group.h"
#include "network_name_field.h"
#include "radio_notebook.h"
#include "station_name_field.h"
#include "transmit_rate_boxes.h"

class wxCommandEvent;
class wxPanel;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

class ZephrinNotebook : public RadioNotebook {
 public:
  explicit ZephrinNotebook(QuorvelNotebook* parent);

  // The international-timeout row is shown for "Int'l Roaming" only.
  void OnRadioModeSelection(wxCommandEvent& event);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // Network name, international timeout, manual MAC address, transmit rate, in this order.
  bool ConfigIsValid(wxString& errors) override;

  wxPanel* BasicPage() const { return basic_page_; }
  wxPanel* AdvancedPage() const { return advanced_page_; }
  NetworkNameField& NetworkName() const { return *network_name_; }
  StationNameField& StationName() const { return *station_name_; }
  wxRadioBox* RadioModeBox() const { return radio_mode_box_; }
  wxStaticText* TimeoutLabel() const { return timeout_label_; }
  wxTextCtrl* TimeoutField() const { return timeout_field_; }
  wxStaticText* MinutesLabel() const { return minutes_label_; }
  MacAddressGroup& MacAddress() const { return *mac_address_; }
  wxRadioBox* DsmuBox() const { return dsmu_box_; }
  AntennaDiversityBox& AntennaDiversity() const { return *antenna_diversity_; }
  TransmitRateBoxes& TransmitRates() const { return *transmit_rates_; }

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
  void ShowInternationalTimeout(bool shown);
  bool TimeoutIsValid(wxString& errors) const;
  bool RatesAreValid(wxString& errors) const;

  wxPanel* basic_page_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  std::unique_ptr<NetworkNameField> network_name_;
  std::unique_ptr<StationNameField> station_name_;
  wxRadioBox* radio_mode_box_ = nullptr;
  wxStaticText* timeout_label_ = nullptr;
  wxTextCtrl* timeout_field_ = nullptr;
  wxStaticText* minutes_label_ = nullptr;
  std::unique_ptr<MacAddressGroup> mac_address_;
  wxRadioBox* dsmu_box_ = nullptr;
  std::unique_ptr<AntennaDiversityBox> antenna_diversity_;
  std::unique_ptr<TransmitRateBoxes> transmit_rates_;
};
