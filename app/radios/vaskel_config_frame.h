// The configuration window of a device whose radio card reports "Dravlin", with its 8 radio rows.
#pragma once

#include <array>

#include "vaskel_notebook.h"
#include "radio_type_frame.h"

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern std::array<quor_config, 8> vaskel_empty_config;

class VaskelConfigFrame : public RadioTypeFrame<VaskelNotebook, 8> {
 public:
  static constexpr const char* kRadioTypeName = "Dravlin";

  VaskelConfigFrame(int index, QuorvelListFrame* list_window);
};
