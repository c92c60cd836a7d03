// The network-operation box and the channel row.
#include "pages/network_operation_group.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/rows/row_text.h"
#include "pages/radio_number_entry.h"

// operations_ is held by reference, so the NetworkOperations passed in must outlive the group.
NetworkOperationGroup::NetworkOperationGroup(wxWindow* page, wxSizer& column, const wxString& title,
                                             const NetworkOperations& operations, bool access_point,
                                             std::size_t operation_row, std::size_t channel_row)
    : operations_(operations),
      operation_row_(operation_row),
      channel_row_(channel_row),
      sub_panel_(page, title, ChoiceLabels(OfferedOperations(operations, access_point))),
      channel_label_(NewLabel(sub_panel_.Panel(), "Channel : ")),
      channel_field_(NewField(sub_panel_.Panel(), kPortFieldWidth, 0, "default")) {
  OperationBox()->Bind(wxEVT_RADIOBOX,
                       [this](wxCommandEvent& event) { OnNetOperationSelection(event); });
  // AddTo puts the box in the column, with the channel label and field below it as the row that
  // depends on the choice.
  sub_panel_.AddTo(column, channel_label_, channel_field_);
}

void NetworkOperationGroup::OnNetOperationSelection(wxCommandEvent&) {
  // Only the channel row's visibility follows the new selection; the channel text stays as it was.
  sub_panel_.ShowDependentRow(ChannelShownFor(OperationBox()->GetSelection()));
}

void NetworkOperationGroup::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  wxRadioBox& box = *OperationBox();
  // ShowOperation gets the row together with the box's count and current selection, and returns
  // the selection to show, whether the box stays enabled and whether the channel row shows.
  const ShownOperation shown =
      ShowOperation(operations_, rows[operation_row_], box.GetCount(), box.GetSelection());
  // The box is set before it is enabled or disabled, so a disabled box shows the stored choice.
  box.SetSelection(shown.selection);
  box.Enable(shown.enabled);
  sub_panel_.ShowDependentRow(shown.channel_shown);
  // The channel word passes through ShownChannel before it is shown, and BytesToChars turns its
  // bytes into the field's text.
  channel_field_->ChangeValue(BytesToChars(ShownChannel(RowValue(rows[channel_row_]))));
}

void NetworkOperationGroup::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // The selected index is turned back into a word through operations_.words.
  StoreChoice(operations_.words, OperationBox()->GetSelection(), rows[operation_row_]);
  // The channel field is stored through StoredChannel, even while its row is hidden.
  StoreFieldText(*channel_field_, StoredChannel, rows[channel_row_]);
}

bool NetworkOperationGroup::ConfigIsValid(wxString& errors) const {
  // Only the channel is checked, and any operation choice passes.
  return FieldPassesCheck(*channel_field_, channel_check, errors);
}
