// The radio notebook of the radio cards that report "Pellaro": the "Radio" page of a
// PellaroConfigFrame.
#pragma once

#include "radio_notebook.h"

class PellaroNotebook : public RadioNotebook {
 public:
  explicit PellaroNotebook(QuorvelNotebook* parent);
};
