// The radio notebook of the radio cards that report "Zephrin": the "Radio" page of a
// ZephrinConfigFrame.
#pragma once

#include "radio_notebook.h"

class ZephrinNotebook : public RadioNotebook {
 public:
  explicit ZephrinNotebook(QuorvelNotebook* parent);
};
