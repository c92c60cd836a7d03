// The radio notebook of the radio cards that report "Zephrin": the "Radio" page of a
// ZephrinConfigFrame. "Basic" holds the network and station names and the radio mode with the
// timeout of international roaming, "Advanced" the MAC address, dsmu, antenna diversity and the
// pair of transmit-rate boxes.
#pragma once

#include "pages/radio_type_notebook.h"

class ConfigRows;

class ZephrinNotebook : public RadioTypeNotebook {
 public:
  // Its pages build by no fact of the window's device.
  ZephrinNotebook(QuorvelNotebook* parent, const ConfigRows& window);

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
};
