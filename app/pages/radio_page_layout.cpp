// The radio page layout rules.
#include "radio_page_layout.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "page_layout.h"

namespace {

constexpr int kLabelIndent = 20;
constexpr int kLabelGap = 10;
constexpr int kFieldIndent = 30;
constexpr int kBesideGap = 10;
// The box sits above the sizer's rows, so they start below it; it is made taller than it
// needs, so that its frame is not cut.
constexpr int kBoxRoom = 40;
constexpr int kBoxExtraHeight = 25;
constexpr int kDependentIndent = 10;
constexpr int kDependentGap = 20;
constexpr int kSubPanelIndent = 20;
constexpr int kRowBorder = 10;

}  // namespace

// The page is laid out before it joins the notebook. Passing false to AddPage keeps the tab that
// was selected.
void AddRadioPage(wxNotebook& notebook, wxPanel* page, wxSizer* column, const wxString& title) {
  SetPageSizer(page, column);
  notebook.AddPage(page, title, false);
}

// The indents are fixed spacers, so the label starts 20 pixels in and the field 30. A `beside`
// control starts 10 pixels after the field ends; after a 100-wide field, that is 140 pixels in.
void AddLabelledFieldRows(wxSizer& column, int stretch_height, wxStaticText* label,
                          wxWindow* field, wxWindow* beside) {
  AddStretch(column, 0, stretch_height);
  auto* label_row = new wxBoxSizer(wxHORIZONTAL);
  label_row->Add(kLabelIndent, 0);
  label_row->Add(label);
  column.Add(label_row, 0, wxEXPAND);
  column.Add(0, kLabelGap);
  auto* control_row = new wxBoxSizer(wxHORIZONTAL);
  control_row->Add(kFieldIndent, 0);
  control_row->Add(field);
  if (beside) control_row->Add(beside, 0, wxLEFT, kBesideGap);
  column.Add(control_row, 0, wxEXPAND);
}

// With one major dimension and wxRA_SPECIFY_ROWS, every choice stands on one row.
ChoiceSubPanel::ChoiceSubPanel(wxWindow* page, const wxString& title, const wxArrayString& choices)
    : panel_(NewPagePanel(page)),
      box_(new wxRadioBox(panel_, wxID_ANY, title, wxPoint(0, 0), wxDefaultSize, choices, 1,
                          wxRA_SPECIFY_ROWS)) {
  // The natural size is read just after creation, then the height is raised by 25; a box 50 high
  // becomes 75.
  const wxSize natural = box_->GetSize();
  box_->SetSize(natural.GetWidth(), natural.GetHeight() + kBoxExtraHeight);
}

// The box is not in this sizer. The 40-pixel spacer keeps the dependent row from being drawn over
// it.
void ChoiceSubPanel::AddTo(wxSizer& column, wxStaticText* label, wxWindow* field,
                           int stretch_height) {
  auto* inner = new wxBoxSizer(wxVERTICAL);
  inner->Add(0, kBoxRoom);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(kDependentIndent, 0);
  row->Add(label);
  // The right border leaves 20 pixels after the field when the sub-panel is fitted.
  row->Add(field, 0, wxRIGHT, kDependentGap);
  inner->Add(row, 0, wxBOTTOM, kRowBorder);
  SetPageSizer(panel_, inner);
  AddStretch(column, 0, stretch_height);
  // wxEXPAND lets the sub-panel take the column's width past its 20-pixel left indent.
  column.Add(panel_, 0, wxEXPAND | wxLEFT, kSubPanelIndent);
}
