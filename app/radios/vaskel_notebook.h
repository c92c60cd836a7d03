// The radio notebook of the radio cards that report "Dravlin": the "Radio" page of a
// VaskelConfigFrame.
#pragma once

#include "radio_notebook.h"

class VaskelNotebook : public RadioNotebook {
 public:
  explicit VaskelNotebook(QuorvelNotebook* parent);
};
