// The antenna-diversity box.
#include "pages/antenna_diversity_box.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "model/vocabulary/antenna_diversity.h"
#include "pages/layout.h"

AntennaDiversityBox::AntennaDiversityBox(wxWindow* page, wxSizer& column, std::size_t row)
    : RowControl(new wxCheckBox(page, wxID_ANY, "Antenna diversity"), row) {
  column.Add(IndentedRow({Control()}));
}

void AntennaDiversityBox::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // The fallback 0 is passed to ShownChoice, and the box is ticked only when the shown choice is
  // the ticked one.
  Control()->SetValue(ShownChoice(antenna_diversity_words, RowOf(rows), 0) ==
                      kAntennaDiversityTicked);
}

void AntennaDiversityBox::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // An unticked box stores choice 0.
  StoreChoice(antenna_diversity_words, Control()->GetValue() ? kAntennaDiversityTicked : 0,
              RowOf(rows));
}
