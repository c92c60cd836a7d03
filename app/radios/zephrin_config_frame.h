// The configuration window of a device whose radio card reports "Zephrin": its radio rows
// (zephrin_empty_config) shown by a ZephrinNotebook.
#pragma once

#include "model/radio_types/zephrin_rows.h"
#include "radios/radio_type_frame.h"
#include "radios/zephrin_notebook.h"

class ZephrinConfigFrame final
    : public RadioTypeFrame<ZephrinNotebook, zephrin_empty_config, "Zephrin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
