// The configuration window of a device whose radio card reports "Zephrin", with its 8 radio rows.
#pragma once

#include <array>

#include "zephrin_notebook.h"
#include "radio_type_frame.h"

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern std::array<quor_config, 8> zephrin_empty_config;

class ZephrinConfigFrame : public RadioTypeFrame<ZephrinNotebook, 8> {
 public:
  static constexpr const char* kRadioTypeName = "Zephrin";

  ZephrinConfigFrame(int index, QuorvelListFrame* list_window);
};
