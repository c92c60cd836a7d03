// The layout rules that every radio page follows: how a page joins the radio notebook, how a
// labelled text field takes its two rows, and the sub-panel of a choice box that shows or hides
// a dependent label and field.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxSizer;
class wxStaticText;
class wxWindow;

// Stretching spacers above a row are 20 pixels high unless a radio type says otherwise.
inline constexpr int kRadioRowStretch = 20;

// The page lays itself out with `column`, is fitted to it and becomes the notebook's last page,
// not selected, without an image.
void AddRadioPage(wxNotebook& notebook, wxPanel* page, wxSizer* column, const wxString& title);

// A stretching spacer `stretch_height` high, the label row (indented 20), a gap of 10, and the
// control row (indented 30): the field and, when given, `beside` 10 pixels to its right.
void AddLabelledFieldRows(wxSizer& column, int stretch_height, wxStaticText* label,
                          wxWindow* field, wxWindow* beside = nullptr);

// A panel of the page holding a choice box at its top left, outside its sizer, and below it one
// row of a dependent label and field, both made by the caller as children of Panel().
class ChoiceSubPanel {
 public:
  ChoiceSubPanel(wxWindow* page, const wxString& title, const wxArrayString& choices);

  wxPanel* Panel() const { return panel_; }
  wxRadioBox* Box() const { return box_; }
  // Lays out the dependent row, fits the sub-panel, and adds it to the page's `column` after a
  // stretching spacer `stretch_height` high, indented 20.
  void AddTo(wxSizer& column, wxStaticText* label, wxWindow* field,
             int stretch_height = kRadioRowStretch);

 private:
  wxPanel* panel_;
  wxRadioBox* box_;
};
