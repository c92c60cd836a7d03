// The row of transmit-rate boxes.
#include "pages/transmit_rate_boxes.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "pages/layout.h"

namespace {

// Width in pixels of each rate box.
constexpr int kRateBoxWidth = 55;

}  // namespace

TransmitRateBoxes::TransmitRateBoxes(wxWindow* page, wxSizer& column, const TransmitRateList& list,
                                     std::size_t row)
    : list_(list), row_(row), label_(NewLabel(page, "Transmit rate : ")) {
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*line);
  line->Add(label_);
  for (std::size_t box = 0; box < list_.boxes; ++box) {
    boxes_.push_back(NewReadOnlyCombo(page, kRateBoxWidth, TextList(list_.choices)));
    line->Add(boxes_.back());
  }
  column.Add(line);
}

void TransmitRateBoxes::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // The current selections go to ShownRates so that a box can keep what it shows. Only boxes whose
  // shown index differs are set: current {2, -1} and shown {2, 4} touches only the second box.
  std::vector<int> current;
  for (const wxComboBox* box : boxes_) current.push_back(box->GetSelection());
  const std::vector<int> shown = ShownRates(list_, rows[row_], current);
  for (std::size_t box = 0; box < boxes_.size(); ++box)
    if (shown[box] != current[box]) boxes_[box]->SetSelection(shown[box]);
}

void TransmitRateBoxes::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // The boxes' texts are stored, not their selection indexes.
  StoreRates(list_, Texts(), rows[row_]);
}

bool TransmitRateBoxes::ConfigIsValid(wxString& errors) const {
  std::string messages;
  // The messages are appended to `errors`, so several elements can collect into one string. The
  // result is the list's own verdict.
  const bool valid = list_.passes(Texts(), messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}

// The choices are plain ASCII, so a box's text is its bytes.
std::vector<std::string> TransmitRateBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const wxComboBox* box : boxes_) texts.push_back(box->GetValue().utf8_string());
  return texts;
}
