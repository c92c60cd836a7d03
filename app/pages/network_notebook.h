// The "Network" page of the device notebook: a notebook whose "Basic" page edits the device's IP
// address, netmask and gateway (the unit rows IP_VAL, NETMASK_VAL and GATEWAY_VAL).
#pragma once

#include <array>

#include <wx/notebook.h>

#include "pages/config_page.h"

class QuorvelNotebook;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class NetworkNotebook : public wxNotebook, public ConfigPage {
 public:
  // Takes the parent's size and adds the "Basic" page.
  explicit NetworkNotebook(QuorvelNotebook* parent);

  void AddBasicPage();
  // A "Broadcast" row and a hidden "Route" field that no page operation reads or writes.
  void AddAdvancedPage();

  // The three rows' values into the fields, as they are.
  void ShowConfig(ConfigRows& window) override;
  // The three fields into the window's rows (toStatic 0) or the scratch rows, cut to 255.
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // Each bad address appends its header and reason, in the order IP address, netmask, gateway;
  // a gateway of exactly "none" is not checked.
  bool ConfigIsValid(wxString& errors) override;

  wxTextCtrl* IpField() const { return fields_[0]; }
  wxTextCtrl* NetmaskField() const { return fields_[1]; }
  wxTextCtrl* GatewayField() const { return fields_[2]; }

 private:
  struct AddressRow;
  static const AddressRow address_rows_[3];

  wxPanel* basic_page_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  // IP address, netmask and gateway, in the order of address_rows_.
  std::array<wxStaticText*, 3> labels_{};
  std::array<wxTextCtrl*, 3> fields_{};
  wxStaticText* broadcast_label_ = nullptr;
  wxTextCtrl* broadcast_field_ = nullptr;
  wxStaticText* route_label_ = nullptr;
  wxTextCtrl* route_field_ = nullptr;
};
