// The configuration window of a device whose radio card reports "Hathrin": its radio rows
// (hathrin_empty_config) shown by a HathrinNotebook.
#pragma once

#include "model/radio_types/hathrin_rows.h"
#include "radios/hathrin_notebook.h"
#include "radios/radio_type_frame.h"

class HathrinConfigFrame final
    : public RadioTypeFrame<HathrinNotebook, hathrin_empty_config, "Hathrin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
