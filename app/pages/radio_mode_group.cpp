// The radio mode and its timeout.
#include "pages/radio_mode_group.h"

#include <string>

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/radio_types/zephrin_rows.h"
#include "pages/layout.h"
#include "pages/row_fields.h"

namespace {

// The timeout's row stands close below the radio mode it belongs to.
constexpr int kTimeoutGap = 10;
// Every choice of the box on one line.
constexpr int kRadioModeColumns = 3;

}  // namespace

// The box is made in the initializer list, so the body can bind its handler and place it. The
// column then gets a stretching spacer, the box's row, a fixed gap and the timeout's row, so only
// the room above the box grows with the page.
RadioModeGroup::RadioModeGroup(wxWindow* page, wxSizer& column, std::size_t mode_row,
                               std::size_t timeout_row)
    : mode_row_(mode_row),
      timeout_row_(timeout_row),
      mode_box_(NewRadioBox(page, "Radio mode", ChoiceLabels(zephrin_radio_modes.choices),
                            kRadioModeColumns)) {
  // This handler runs only on a selection the user makes. ShowConfig therefore sets the timeout
  // row's visibility itself.
  mode_box_->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent& event) { OnRadioModeSelection(event); });
  AddStretch(column, 0, kRowStretch);
  column.Add(IndentedRow({mode_box_}));
  timeout_label_ = NewLabel(page, "International timeout :");
  timeout_field_ = NewField(page, kPortFieldWidth);
  minutes_label_ = NewLabel(page, " mn");
  // A fixed spacer rather than a stretch, so the timeout stays 10 pixels under the box however
  // tall the page is.
  column.Add(0, kTimeoutGap);
  column.Add(IndentedRow({timeout_label_, timeout_field_, minutes_label_}));
}

void RadioModeGroup::OnRadioModeSelection(wxCommandEvent&) {
  // The new choice is read back from the box, not from the event.
  ShowTimeout(AsksForInternationalTimeout(mode_box_->GetSelection()));
}

void RadioModeGroup::ShowTimeout(bool shown) {
  ShowRow({timeout_label_, timeout_field_, minutes_label_}, shown);
}

void RadioModeGroup::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  mode_box_->SetSelection(
      ShownChoice(zephrin_radio_modes, rows[mode_row_], mode_box_->GetSelection()));
  // ChangeValue sets the text without sending a text-change event, unlike SetValue.
  timeout_field_->ChangeValue(RowValueText(rows[timeout_row_]));
  // SetSelection above runs no handler. The timeout row is shown or hidden here for the selection
  // just made, as the handler would.
  ShowTimeout(AsksForInternationalTimeout(mode_box_->GetSelection()));
}

void RadioModeGroup::SetConfigFromDisplay(std::span<quor_config> rows) const {
  StoreChoice(zephrin_radio_modes, mode_box_->GetSelection(), rows[mode_row_]);
  StoreRowValue(rows[timeout_row_], timeout_field_->GetValue());
}

// The field takes only characters of one byte each, so its text always converts.
bool RadioModeGroup::ConfigIsValid(wxString& errors) const {
  // For any other mode the timeout is neither checked nor reported, so a bad leftover value does
  // not block an update.
  if (!AsksForInternationalTimeout(mode_box_->GetSelection())) return true;
  std::string messages;
  const std::string typed = DeviceBytes(timeout_field_->GetValue()).value_or("");
  const bool valid = InternationalTimeoutPasses(typed.c_str(), messages);
  // The messages are appended whatever the result.
  errors << wxString::FromUTF8(messages);
  return valid;
}
