// The row of transmit-rate boxes.
#include "transmit_rate_boxes.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "layout.h"

namespace {

constexpr int kRateBoxWidth = 55;

}  // namespace

TransmitRateBoxes::TransmitRateBoxes(wxWindow* page, wxSizer& column, const TransmitRateList& list)
    : list_(list), label_(NewLabel(page, "Transmit rate : ")) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*row);
  row->Add(label_);
  for (std::size_t box = 0; box < list_.boxes; ++box) {
    boxes_.push_back(NewReadOnlyCombo(page, kRateBoxWidth, TextList(list_.choices)));
    row->Add(boxes_.back());
  }
  column.Add(row);
}

void TransmitRateBoxes::ShowConfig(const quor_config& row) {
  std::vector<int> current;
  for (const wxComboBox* box : boxes_) current.push_back(box->GetSelection());
  const std::vector<int> shown = ShownRates(list_, row, current);
  for (std::size_t box = 0; box < boxes_.size(); ++box)
    if (shown[box] != current[box]) boxes_[box]->SetSelection(shown[box]);
}

void TransmitRateBoxes::SetConfigFromDisplay(quor_config& row) const {
  StoreRates(list_, Texts(), row);
}

// The choices are plain ASCII, so a box's text is its bytes.
std::vector<std::string> TransmitRateBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const wxComboBox* box : boxes_) texts.push_back(box->GetValue().utf8_string());
  return texts;
}
