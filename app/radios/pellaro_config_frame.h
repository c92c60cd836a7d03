// The configuration window of a device whose radio card reports "Pellaro", with its 5 radio rows.
#pragma once

#include "pellaro_notebook.h"
#include "radio_rows.h"
#include "radio_type_frame.h"

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<5> pellaro_empty_config;

class PellaroConfigFrame : public RadioTypeFrame<PellaroNotebook, 5> {
 public:
  static constexpr const char* kRadioTypeName = "Pellaro";

  PellaroConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
