// The "Dravlin" radio notebook: its two pages.
#include "radios/vaskel_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "model/radio_types/vaskel_rows.h"
#include "pages/ap_density_box.h"
#include "pages/config_rows.h"
#include "pages/layout.h"
#include "pages/medium_reservation_field.h"
#include "pages/named_rate_box.h"
#include "pages/network_operation_group.h"

// Only the hardware page reads the window, and only for whether its device is an access point.
VaskelNotebook::VaskelNotebook(QuorvelNotebook* parent, const ConfigRows& window)
    : RadioTypeNotebook(parent) {
  CreateHardwarePage(window);
  CreateAdvancedPage();
}

void VaskelNotebook::CreateHardwarePage(const ConfigRows& window) {
  wxSizer& column =
      StartBasicPage({.network_name_label = "Network name (SSID):", .top_stretch = kRowGap});
  // The group stores into the network-operation and channel rows. The access-point flag, read
  // while the base window was built, decides whether "Ap" is among its choices.
  AddElement<NetworkOperationGroup>(BasicPage(), column, "Network operation",
                                    vaskel_network_operations, window.IsAnAp(),
                                    vaskel_rows::kNetworkOperation, vaskel_rows::kChannel);
  AddStretch(column, 0, kRowStretch);
  FinishBasicPage();
}

void VaskelNotebook::CreateAdvancedPage() {
  wxSizer& column = StartAdvancedPage();
  // Each box is tied to its own radio row and appears in this order down the page.
  AddElement<ApDensityBox>(AdvancedPage(), column, vaskel_rows::kApDensity);
  AddElement<NamedRateBox>(AdvancedPage(), column, vaskel_rows::kTransmitRate);
  AddElement<MediumReservationField>(AdvancedPage(), column, vaskel_rows::kMediumReservation);
  AddStretch(column, 0, kRowStretch);
  FinishAdvancedPage();
}

// Looks the word up through FindTransmitRate and turns a word that matches no rate into -1 rather
// than an empty optional.
int VaskelNotebook::FindTransmitString(std::string_view value) {
  return FindTransmitRate(value).value_or(-1);
}
