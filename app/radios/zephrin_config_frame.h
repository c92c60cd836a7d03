// The configuration window of a device whose radio card reports "Zephrin": its radio rows
// (zephrin_empty_config) shown by a ZephrinNotebook.
#pragma once

#include "radio_type_frame.h"
#include "zephrin_notebook.h"
#include "zephrin_rows.h"

class ZephrinConfigFrame final
    : public RadioTypeFrame<ZephrinNotebook, zephrin_empty_config, "Zephrin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
