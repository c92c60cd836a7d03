// The antenna-diversity check box of a radio page, on a row of its own.
#pragma once

#include "quor_config.h"

class wxCheckBox;
class wxSizer;
class wxWindow;

class AntennaDiversityBox {
 public:
  // Adds the row to the page's `column`.
  AntennaDiversityBox(wxWindow* page, wxSizer& column);
  AntennaDiversityBox(const AntennaDiversityBox&) = delete;
  AntennaDiversityBox& operator=(const AntennaDiversityBox&) = delete;

  // Ticked for "yes" only.
  void ShowConfig(const quor_config& row);
  // "yes" or "no".
  void SetConfigFromDisplay(quor_config& row) const;

  wxCheckBox* Box() const { return box_; }

 private:
  wxCheckBox* box_;
};
