// The configuration window of a device whose radio card reports "Dravlin", with its 8 radio rows.
#pragma once

#include "vaskel_notebook.h"
#include "vaskel_rows.h"
#include "radio_type_frame.h"

class VaskelConfigFrame : public RadioTypeFrame<VaskelNotebook, vaskel_rows::kCount> {
 public:
  static constexpr const char* kRadioTypeName = "Dravlin";

  VaskelConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
