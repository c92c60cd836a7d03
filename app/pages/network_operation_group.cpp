// The network-operation box and the channel row.
#include "network_operation_group.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "radio_number_entry.h"
#include "row_text.h"

NetworkOperationGroup::NetworkOperationGroup(wxWindow* page, wxSizer& column, const wxString& title,
                                             const NetworkOperations& operations, bool access_point)
    : operations_(operations),
      sub_panel_(page, title, ChoiceLabels(OfferedOperations(operations, access_point))),
      channel_label_(NewLabel(sub_panel_.Panel(), "Channel : ")),
      channel_field_(NewField(sub_panel_.Panel(), kPortFieldWidth, 0, "default")) {
  OperationBox()->Bind(wxEVT_RADIOBOX,
                       [this](wxCommandEvent& event) { OnNetOperationSelection(event); });
  sub_panel_.AddTo(column, channel_label_, channel_field_);
}

void NetworkOperationGroup::OnNetOperationSelection(wxCommandEvent&) {
  sub_panel_.ShowDependentRow(ChannelShownFor(OperationBox()->GetSelection()));
}

void NetworkOperationGroup::ShowConfig(const quor_config& operation, const quor_config& channel) {
  wxRadioBox& box = *OperationBox();
  const ShownOperation shown =
      ShowOperation(operations_, operation, box.GetCount(), box.GetSelection());
  box.SetSelection(shown.selection);
  box.Enable(shown.enabled);
  sub_panel_.ShowDependentRow(shown.channel_shown);
  channel_field_->ChangeValue(BytesToChars(ShownChannel(RowValue(channel))));
}

void NetworkOperationGroup::SetConfigFromDisplay(quor_config& operation,
                                                 quor_config& channel) const {
  StoreChoice(operations_.words, OperationBox()->GetSelection(), operation);
  StoreFieldText(*channel_field_, StoredChannel, channel);
}

bool NetworkOperationGroup::ConfigIsValid(wxString& errors) const {
  return FieldPassesCheck(*channel_field_, channel_check, errors);
}
