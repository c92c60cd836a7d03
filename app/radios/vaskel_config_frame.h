// The configuration window of a device whose radio card reports "Dravlin": its radio rows
// (vaskel_empty_config) shown by a VaskelNotebook.
#pragma once

#include "model/radio_types/vaskel_rows.h"
#include "radios/radio_type_frame.h"
#include "radios/vaskel_notebook.h"

class VaskelConfigFrame final
    : public RadioTypeFrame<VaskelNotebook, vaskel_empty_config, "Dravlin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
