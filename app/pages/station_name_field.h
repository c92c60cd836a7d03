// The station-name field of a radio page (radio row 1): shown and stored as typed, never checked.
#pragma once

#include "pages/layout.h"
#include "pages/radio_element.h"

class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// Where the field stands: on a row of its own below its label, or beside the label on its row.
enum class StationNameRow { below_label, beside_label };

class StationNameField : public RadioElement {
 public:
  // Adds the field's rows to the page's `column`, under a stretching spacer. A field below its
  // label is kept off the page's edge as `indent` says; one beside its label follows it on the
  // label's row.
  StationNameField(wxWindow* page, wxSizer& column,
                   StationNameRow placement = StationNameRow::below_label,
                   FieldIndent indent = FieldIndent::spacer);

  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;

  wxStaticText* Label() const { return label_; }
  wxTextCtrl* Field() const { return field_; }

 private:
  wxStaticText* label_;
  wxTextCtrl* field_;
};
