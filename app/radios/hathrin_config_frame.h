// The configuration window of a device whose radio card reports "Hathrin", with its 8 radio rows.
#pragma once

#include "hathrin_notebook.h"
#include "hathrin_rows.h"
#include "radio_type_frame.h"

class HathrinConfigFrame : public RadioTypeFrame<HathrinNotebook, hathrin_rows::kCount> {
 public:
  static constexpr const char* kRadioTypeName = "Hathrin";

  HathrinConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
