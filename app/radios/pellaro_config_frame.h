// The configuration window of a device whose radio card reports "Pellaro": its radio rows
// (pellaro_empty_config) shown by a PellaroNotebook.
#pragma once

#include "model/radio_types/pellaro_rows.h"
#include "radios/pellaro_notebook.h"
#include "radios/radio_type_frame.h"

class PellaroConfigFrame final
    : public RadioTypeFrame<PellaroNotebook, pellaro_empty_config, "Pellaro"> {
 public:
  using RadioTypeFrame::RadioTypeFrame;
};
