// The configuration window of a device whose radio card reports "Dravlin": its radio rows
// (vaskel_empty_config) shown by a VaskelNotebook.
#pragma once

#include "radio_type_frame.h"
#include "vaskel_notebook.h"
#include "vaskel_rows.h"

class VaskelConfigFrame final
    : public RadioTypeFrame<VaskelNotebook, vaskel_empty_config, "Dravlin"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
