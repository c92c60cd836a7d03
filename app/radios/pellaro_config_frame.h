// The configuration window of a device whose radio card reports "Pellaro", with its 5 radio rows.
#pragma once

#include "pellaro_notebook.h"
#include "pellaro_rows.h"
#include "radio_type_frame.h"

class PellaroConfigFrame : public RadioTypeFrame<PellaroNotebook, pellaro_rows::kCount> {
 public:
  static constexpr const char* kRadioTypeName = "Pellaro";

  PellaroConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
