// The radio notebook of the radio cards that report "Hathrin": the "Radio" page of a
// HathrinConfigFrame, made of shared elements only. "Basic" holds the network and station names
// and the operating mode with its channel, "Advanced" the MAC address, antenna diversity, the
// four transmit-rate boxes and the medium reservation.
#pragma once

#include "pages/radio_type_notebook.h"
#include "radios/vaskel_notebook.h"

class ConfigRows;

class HathrinNotebook : public RadioTypeNotebook {
 public:
  // The operating-mode box offers "Ap" when the window's device is an access point.
  HathrinNotebook(QuorvelNotebook* parent, const ConfigRows& window);

  // The rate (0 to 7) whose stored word, one of the Dravlin card's named rates, is exactly the
  // text, -1 for none: the Dravlin notebook's own lookup. Nothing calls it: this card's rates are
  // numbers.
  static constexpr auto FindTransmitString = &VaskelNotebook::FindTransmitString;

 private:
  void CreateHardwarePage(const ConfigRows& window);
  void CreateAdvancedPage();
};
