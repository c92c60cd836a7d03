// The network-operation group of a radio page: the box of how the card takes part in its
// network and, below it in one sub-panel, the channel row, shown for every operation but the
// client's.
#pragma once

#include <cstddef>

#include "model/vocabulary/network_operations.h"
#include "pages/layout.h"
#include "pages/radio_element.h"

class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class NetworkOperationGroup : public RadioElement {
 public:
  // Adds the group's sub-panel to the page's `column`, under a stretching spacer. The box offers
  // the access point's choice only when `access_point`. The operation and the channel stand in
  // rows `operation_row` and `channel_row`.
  NetworkOperationGroup(wxWindow* page, wxSizer& column, const wxString& title,
                        const NetworkOperations& operations, bool access_point,
                        std::size_t operation_row, std::size_t channel_row);

  void OnNetOperationSelection(wxCommandEvent& event);

  // A stored access-point word disables the box, so that every later store keeps what was
  // stored, until another word is shown.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // The channel is checked whether its row is shown or not.
  bool ConfigIsValid(wxString& errors) const override;

  wxRadioBox* OperationBox() const { return sub_panel_.Box(); }
  wxStaticText* ChannelLabel() const { return channel_label_; }
  wxTextCtrl* ChannelField() const { return channel_field_; }

 private:
  const NetworkOperations& operations_;
  std::size_t operation_row_;
  std::size_t channel_row_;
  ChoiceSubPanel sub_panel_;
  wxStaticText* channel_label_;
  wxTextCtrl* channel_field_;
};
