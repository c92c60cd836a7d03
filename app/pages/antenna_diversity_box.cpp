// The antenna-diversity box.
#include "antenna_diversity_box.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "antenna_diversity.h"
#include "layout.h"

AntennaDiversityBox::AntennaDiversityBox(wxWindow* page, wxSizer& column)
    : box_(new wxCheckBox(page, wxID_ANY, "Antenna diversity")) {
  column.Add(IndentedRow({box_}));
}

void AntennaDiversityBox::ShowConfig(const quor_config& row) {
  box_->SetValue(ShownChoice(antenna_diversity_words, row, 0) == kAntennaDiversityTicked);
}

void AntennaDiversityBox::SetConfigFromDisplay(quor_config& row) const {
  StoreChoice(antenna_diversity_words, box_->GetValue() ? kAntennaDiversityTicked : 0, row);
}
