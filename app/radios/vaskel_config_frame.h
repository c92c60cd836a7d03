// The configuration window of a device whose radio card reports "Dravlin", with its 8 radio rows.
#pragma once

#include "vaskel_notebook.h"
#include "radio_rows.h"
#include "radio_type_frame.h"

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<8> vaskel_empty_config;

class VaskelConfigFrame : public RadioTypeFrame<VaskelNotebook, 8> {
 public:
  static constexpr const char* kRadioTypeName = "Dravlin";

  VaskelConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
};
