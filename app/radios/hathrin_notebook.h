// The radio notebook of the radio cards that report "Hathrin": the "Radio" page of a
// HathrinConfigFrame.
#pragma once

#include "radio_notebook.h"

class HathrinNotebook : public RadioNotebook {
 public:
  explicit HathrinNotebook(QuorvelNotebook* parent);
};
