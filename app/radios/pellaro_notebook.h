// The radio notebook of the radio cards that report "Pellaro": the "Radio" page of a
// PellaroConfigFrame. "Basic" holds the network and station names, a typed name checked further
// by this type's own rules, and the network operation; "Advanced" the MAC address and the refresh
// interval.
#pragma once

#include "pages/radio_type_notebook.h"

class ConfigRows;

class PellaroNotebook : public RadioTypeNotebook {
 public:
  // Its pages build by no fact of the window's device.
  PellaroNotebook(QuorvelNotebook* parent, const ConfigRows& window);

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
};
