// The network-operation group of a radio page: the box of how the card takes part in its
// network and, below it in one sub-panel, the channel row, shown for every operation but the
// client's.
#pragma once

#include "layout.h"
#include "network_operations.h"
#include "quor_config.h"

class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class NetworkOperationGroup {
 public:
  // Adds the group's sub-panel to the page's `column`, under a stretching spacer. The box offers
  // the access point's choice only when `access_point`.
  NetworkOperationGroup(wxWindow* page, wxSizer& column, const wxString& title,
                        const NetworkOperations& operations, bool access_point);
  NetworkOperationGroup(const NetworkOperationGroup&) = delete;
  NetworkOperationGroup& operator=(const NetworkOperationGroup&) = delete;

  void OnNetOperationSelection(wxCommandEvent& event);

  // A stored access-point word disables the box, so that every later store keeps what was
  // stored, until another word is shown.
  void ShowConfig(const quor_config& operation, const quor_config& channel);
  void SetConfigFromDisplay(quor_config& operation, quor_config& channel) const;
  // The channel is checked whether its row is shown or not.
  bool ConfigIsValid(wxString& errors) const;

  wxRadioBox* OperationBox() const { return sub_panel_.Box(); }
  wxStaticText* ChannelLabel() const { return channel_label_; }
  wxTextCtrl* ChannelField() const { return channel_field_; }

 private:
  const NetworkOperations& operations_;
  ChoiceSubPanel sub_panel_;
  wxStaticText* channel_label_;
  wxTextCtrl* channel_field_;
};
