// The page layout pieces.
#include "page_layout.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The width of the spacer that AddIndent puts at the start of a row.
constexpr int kIndentWidth = 20;

}  // namespace

wxPanel* NewPagePanel(wxWindow* notebook) {
  // wxTAB_TRAVERSAL lets the Tab key move focus between the page's controls.
  return new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxTAB_TRAVERSAL | wxNO_BORDER);
}

void SetPageSizer(wxPanel* page, wxSizer* outer) {
  page->SetAutoLayout(true);
  page->SetSizer(outer);
  // Fit sizes the panel to the sizer's minimum size, so the page is at least as large as its
  // contents.
  outer->Fit(page);
}

wxStaticText* NewLabel(wxWindow* page, const wxString& text) {
  return new wxStaticText(page, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
}

wxTextCtrl* NewField(wxWindow* page, int width) {
  // Only the height is fixed, at kFieldHeight; the caller gives the width.
  return new wxTextCtrl(page, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, kFieldHeight),
                        0);
}

wxRadioBox* NewRadioBox(wxWindow* page, const wxString& title, const wxArrayString& choices,
                        int columns) {
  // With wxRA_SPECIFY_COLS, `columns` counts columns and the rows follow; four choices in 2
  // columns give two rows of two.
  return new wxRadioBox(page, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, choices, columns,
                        wxRA_SPECIFY_COLS);
}

wxCheckBox* NewReconnectBox(wxWindow* page) {
  return new wxCheckBox(page, wxID_ANY, "Reconnect after shutdown", wxDefaultPosition,
                        wxDefaultSize, 0);
}

// A spacer kIndentWidth wide and zero high, with no proportion, so it never grows.
void AddIndent(wxSizer& row) { row.Add(kIndentWidth, 0); }

// Proportion 1: every spacer added this way gets an equal share of the free space, so two of them
// centre whatever lies between.
void AddStretch(wxSizer& sizer, int width, int height) { sizer.Add(width, height, 1); }

wxSizer* IndentedRow(std::initializer_list<wxWindow*> items) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*row);
  // Items are added with the default flags: no stretch, no expand and no border.
  for (wxWindow* item : items) row->Add(item);
  return row;
}
