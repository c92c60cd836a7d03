// The radio notebook of the radio cards that report "Dravlin": the "Radio" page of a
// VaskelConfigFrame. "Basic" holds the network and station names and the network operation with
// its channel, "Advanced" the MAC address, the AP density, the transmit rate and the medium
// reservation.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "mac_address_group.h"
#include "medium_reservation_field.h"
#include "network_name_field.h"
#include "network_operation_group.h"
#include "radio_notebook.h"
#include "station_name_field.h"

class wxComboBox;
class wxPanel;
class wxRadioBox;

class VaskelNotebook : public RadioNotebook {
 public:
  // The network-operation box offers "Ap" when the window's device is an access point.
  explicit VaskelNotebook(QuorvelNotebook* parent);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // Network name, channel, manual MAC address, medium reservation, in this order.
  bool ConfigIsValid(wxString& errors) override;

  // The rate (0 to 7) whose stored word is exactly `value`, -1 for none.
  static int FindTransmitString(std::string_view value);

  wxPanel* BasicPage() const { return basic_page_; }
  wxPanel* AdvancedPage() const { return advanced_page_; }
  NetworkNameField& NetworkName() const { return *network_name_; }
  StationNameField& StationName() const { return *station_name_; }
  NetworkOperationGroup& NetworkOperation() const { return *network_operation_; }
  MacAddressGroup& MacAddress() const { return *mac_address_; }
  wxRadioBox* ApDensityBox() const { return ap_density_box_; }
  wxComboBox* TransmitRateBox() const { return transmit_rate_box_; }
  MediumReservationField& MediumReservation() const { return *medium_reservation_; }

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();

  wxPanel* basic_page_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  std::unique_ptr<NetworkNameField> network_name_;
  std::unique_ptr<StationNameField> station_name_;
  std::unique_ptr<NetworkOperationGroup> network_operation_;
  std::unique_ptr<MacAddressGroup> mac_address_;
  wxRadioBox* ap_density_box_ = nullptr;
  wxComboBox* transmit_rate_box_ = nullptr;
  std::unique_ptr<MediumReservationField> medium_reservation_;
};
