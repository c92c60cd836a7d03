// The configuration window of a device whose radio card reports "Zephrin", with its 8 radio rows.
#pragma once

#include "zephrin_notebook.h"
#include "zephrin_rows.h"
#include "radio_type_frame.h"

class ZephrinConfigFrame : public RadioTypeFrame<ZephrinNotebook, zephrin_rows::kCount> {
 public:
  static constexpr const char* kRadioTypeName = "Zephrin";

  ZephrinConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
