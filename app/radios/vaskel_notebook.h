// The radio notebook of the radio cards that report "Dravlin": the "Radio" page of a
// VaskelConfigFrame. "Basic" holds the network and station names and the network operation with
// its channel, "Advanced" the MAC address, the AP density, the transmit rate and the medium
// reservation.
#pragma once

#include <string_view>

#include "pages/radio_type_notebook.h"

class ConfigRows;

class VaskelNotebook : public RadioTypeNotebook {
 public:
  // The network-operation box offers "Ap" when the window's device is an access point.
  VaskelNotebook(QuorvelNotebook* parent, const ConfigRows& window);

  // The rate (0 to 7) whose stored word is exactly `value`, -1 for none.
  static int FindTransmitString(std::string_view value);

 private:
  void CreateHardwarePage(const ConfigRows& window);
  void CreateAdvancedPage();
};
