// The AP density box.
#include "pages/ap_density_box.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "model/radio_types/vaskel_rows.h"
#include "pages/layout.h"

namespace {

// Side by side in one row.
constexpr int kApDensityColumns = 3;

}  // namespace

// Three columns keep the three labels on one line.
ApDensityBox::ApDensityBox(wxWindow* page, wxSizer& column, std::size_t row)
    : RowControl(
          NewRadioBox(page, "AP density", TextList(vaskel_ap_density_labels), kApDensityColumns),
          row) {
  // The gap sets this box apart from the control above it.
  column.Add(0, kRowGap);
  column.Add(IndentedRow({Control()}));
}

void ApDensityBox::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // The current selection goes in as the fallback, so a number with no choice leaves the box
  // unchanged.
  Control()->SetSelection(ShownApDensity(RowOf(rows), Control()->GetSelection()));
}

void ApDensityBox::SetConfigFromDisplay(std::span<quor_config> rows) const {
  StoreApDensity(Control()->GetSelection(), RowOf(rows));
}
