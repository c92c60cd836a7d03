// The station-name field of a radio page (radio row 1): shown and stored as typed, never checked.
#pragma once

#include "layout.h"
#include "quor_config.h"

class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class StationNameField {
 public:
  // Adds the label row and the field's row to the page's `column`, under a stretching spacer.
  StationNameField(wxWindow* page, wxSizer& column, FieldIndent indent = FieldIndent::spacer);
  StationNameField(const StationNameField&) = delete;
  StationNameField& operator=(const StationNameField&) = delete;

  void ShowConfig(const quor_config& row);
  void SetConfigFromDisplay(quor_config& row) const;

  wxTextCtrl* Field() const { return field_; }

 private:
  wxStaticText* label_;
  wxTextCtrl* field_;
};
