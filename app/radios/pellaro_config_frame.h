// The configuration window of a device whose radio card reports "Pellaro", with its 5 radio rows.
#pragma once

#include <array>

#include "pellaro_notebook.h"
#include "radio_type_frame.h"

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern std::array<quor_config, 5> pellaro_empty_config;

class PellaroConfigFrame : public RadioTypeFrame<PellaroNotebook, 5> {
 public:
  static constexpr const char* kRadioTypeName = "Pellaro";

  PellaroConfigFrame(int index, QuorvelListFrame* list_window);
};
