// The radio notebook of the radio cards that report "Pellaro": the "Radio" page of a
// PellaroConfigFrame. "Basic" holds the network and station names, a typed name checked further
// by this type's own rules, and the network operation; "Advanced" the MAC address and the refresh
// interval.
#pragma once

#include "radio_type_notebook.h"

class PellaroNotebook : public RadioTypeNotebook {
 public:
  explicit PellaroNotebook(QuorvelNotebook* parent);

 private:
  void CreateHardwarePage();
  void CreateAdvancedPage();
};
