// The box of the named transmit rates.
#include "pages/named_rate_box.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/radio_types/vaskel_rows.h"
#include "model/rows/row_text.h"
#include "pages/layout.h"

namespace {

constexpr int kTransmitRateWidth = 120;

// The label, then the box, on a row of their own below a gap; answers the box.
wxComboBox* AddRateRow(wxWindow* page, wxSizer& column) {
  wxStaticText* label = NewLabel(page, "Transmit rate : ");
  wxComboBox* box = NewReadOnlyCombo(page, kTransmitRateWidth, ChoiceLabels(vaskel_transmit_rates));
  column.Add(0, kRowGap);
  column.Add(IndentedRow({label, box}));
  return box;
}

}  // namespace

NamedRateBox::NamedRateBox(wxWindow* page, wxSizer& column, std::size_t row)
    : RowControl(AddRateRow(page, column), row) {}

void NamedRateBox::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  Control()->SetSelection(
      FindTransmitRate(RowValue(RowOf(rows))).value_or(kRateShownForAnyOtherWord));
}

void NamedRateBox::SetConfigFromDisplay(std::span<quor_config> rows) const {
  StoreTransmitRate(Control()->GetSelection(), RowOf(rows));
}
