// The radio notebook of the radio cards that report "Pellaro": the "Radio" page of a
// PellaroConfigFrame. "Basic" holds the network and station names and the network operation,
// "Advanced" the MAC address and the refresh interval.
#pragma once

#include <cstddef>
#include <memory>

#include "mac_address_group.h"
#include "network_name_field.h"
#include "radio_notebook.h"
#include "station_name_field.h"

class wxPanel;
class wxRadioBox;
class wxTextCtrl;

class PellaroNotebook : public RadioNotebook {
 public:
  explicit PellaroNotebook(QuorvelNotebook* parent);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // Network name, then manual MAC address. The station name, the network operation and the
  // refresh interval are taken as they are.
  bool ConfigIsValid(wxString& errors) override;

  wxPanel* BasicPage() const { return basic_page_; }
  wxPanel* AdvancedPage() const { return advanced_page_; }
  NetworkNameField& NetworkName() const { return *network_name_; }
  StationNameField& StationName() const { return *station_name_; }
  wxRadioBox* NetworkOperationBox() const { return network_operation_box_; }
  MacAddressGroup& MacAddress() const { return *mac_address_; }
  wxTextCtrl* RefreshIntervalField() const { return refresh_interval_field_; }

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
  // The empty-name check of every radio type, then this type's own checks of a typed name.
  bool NetworkNameIsValid(wxString& errors) const;

  wxPanel* basic_page_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  std::unique_ptr<NetworkNameField> network_name_;
  std::unique_ptr<StationNameField> station_name_;
  wxRadioBox* network_operation_box_ = nullptr;
  std::unique_ptr<MacAddressGroup> mac_address_;
  wxTextCtrl* refresh_interval_field_ = nullptr;
};
