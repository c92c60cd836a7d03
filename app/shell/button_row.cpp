// The spaced button row.
#include "button_row.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int kGapWidth = 10;

void AddStretchingGap(wxSizer& row) { row.Add(kGapWidth, 0, 1); }

}  // namespace

// With n buttons the row holds n+1 gaps of proportion 1 and buttons of proportion 0, so spare
// width splits evenly among the gaps.
wxSizer* SpacedButtonRow(std::initializer_list<wxButton*> buttons) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddStretchingGap(*row);
  for (wxButton* button : buttons) {
    row->Add(button, 0, wxEXPAND);
    AddStretchingGap(*row);
  }
  return row;
}
