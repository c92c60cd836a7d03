// The radio notebook of the radio cards that report "Hathrin": the "Radio" page of a
// HathrinConfigFrame. "Basic" holds the network and station names and the operating mode with its
// channel, "Advanced" the MAC address, antenna diversity, the four transmit-rate boxes and the
// medium reservation.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "antenna_diversity_box.h"
#include "mac_address_group.h"
#include "medium_reservation_field.h"
#include "network_name_field.h"
#include "network_operation_group.h"
#include "radio_notebook.h"
#include "station_name_field.h"
#include "transmit_rate_boxes.h"

class wxPanel;

class HathrinNotebook : public RadioNotebook {
 public:
  // The operating-mode box offers "Ap" when the window's device is an access point.
  explicit HathrinNotebook(QuorvelNotebook* parent);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // Network name, channel, manual MAC address, transmit rate, medium reservation, in this order.
  bool ConfigIsValid(wxString& errors) override;

  // The rate (0 to 7) whose stored word is exactly `value`, -1 for none.
  static int FindTransmitString(std::string_view value);

  wxPanel* BasicPage() const { return basic_page_; }
  wxPanel* AdvancedPage() const { return advanced_page_; }
  NetworkNameField& NetworkName() const { return *network_name_; }
  StationNameField& StationName() const { return *station_name_; }
  NetworkOperationGroup& OperatingMode() const { return *operating_mode_; }
  MacAddressGroup& MacAddress() const { return *mac_address_; }
  AntennaDiversityBox& AntennaDiversity() const { return *antenna_diversity_; }
  TransmitRateBoxes& TransmitRates() const { return *transmit_rates_; }
  MediumReservationField& MediumReservation() const { return *medium_reservation_; }

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
  bool RatesAreValid(wxString& errors) const;

  wxPanel* basic_page_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  std::unique_ptr<NetworkNameField> network_name_;
  std::unique_ptr<StationNameField> station_name_;
  std::unique_ptr<NetworkOperationGroup> operating_mode_;
  std::unique_ptr<MacAddressGroup> mac_address_;
  std::unique_ptr<AntennaDiversityBox> antenna_diversity_;
  std::unique_ptr<TransmitRateBoxes> transmit_rates_;
  std::unique_ptr<MediumReservationField> medium_reservation_;
};
