// A radio notebook built from nothing but the elements that every radio type shares: the
// network-name and station-name fields on "Basic", the MAC-address group on "Advanced", for rows
// 0 to 2 of the window's radio rows. It tries those elements inside a real window.
#pragma once

#include <memory>

#include "mac_address_group.h"
#include "network_name_field.h"
#include "radio_notebook.h"
#include "station_name_field.h"

namespace guitest {

class SharedRadioNotebook : public RadioNotebook {
 public:
  explicit SharedRadioNotebook(QuorvelNotebook* parent);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  bool ConfigIsValid(wxString& errors) override;

  NetworkNameField& NetworkName() { return *network_name_; }
  StationNameField& StationName() { return *station_name_; }
  MacAddressGroup& MacAddress() { return *mac_address_; }

 private:
  std::unique_ptr<NetworkNameField> network_name_;
  std::unique_ptr<StationNameField> station_name_;
  std::unique_ptr<MacAddressGroup> mac_address_;
};

}  // namespace guitest
