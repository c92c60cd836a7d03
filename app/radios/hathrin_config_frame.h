// The configuration window of a device whose radio card reports "Hathrin": its radio rows
// (hathrin_empty_config) shown by a HathrinNotebook.
#pragma once

#include "hathrin_notebook.h"
#include "hathrin_rows.h"
#include "radio_type_frame.h"

class HathrinConfigFrame final
    : public RadioTypeFrame<HathrinNotebook, hathrin_empty_config, "Hathrin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
