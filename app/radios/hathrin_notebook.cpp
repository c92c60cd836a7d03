// The "Hathrin" radio notebook: its two pages.
#include "radios/hathrin_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "model/radio_types/hathrin_rows.h"
#include "pages/antenna_diversity_box.h"
#include "pages/config_rows.h"
#include "pages/layout.h"
#include "pages/medium_reservation_field.h"
#include "pages/network_operation_group.h"
#include "pages/transmit_rate_boxes.h"

HathrinNotebook::HathrinNotebook(QuorvelNotebook* parent, const ConfigRows& window)
    : RadioTypeNotebook(parent) {
  // The Basic page is built before the Advanced page.
  CreateHardwarePage(window);
  CreateAdvancedPage();
}

void HathrinNotebook::CreateHardwarePage(const ConfigRows& window) {
  // The network name is labelled "ESSID :", and the page starts with a kRowGap gap.
  wxSizer& column = StartBasicPage({.network_name_label = "ESSID :", .top_stretch = kRowGap});
  // window.IsAnAp() decides whether "Ap" is offered. The element reads and stores both the
  // kOperatingMode and kChannel rows.
  AddElement<NetworkOperationGroup>(BasicPage(), column, "Operating mode", hathrin_operating_modes,
                                    window.IsAnAp(), hathrin_rows::kOperatingMode,
                                    hathrin_rows::kChannel);
  // The only stretch on the Basic page, below the operating-mode group.
  AddStretch(column, 0, kRowStretch);
  FinishBasicPage();
}

// The rows below the MAC-address group keep fixed gaps; only the page's last spacer stretches.
void HathrinNotebook::CreateAdvancedPage() {
  wxSizer& column = StartAdvancedPage();
  // Fixed kRowGap gaps go above antenna diversity and above the rate boxes.
  column.Add(0, kRowGap);
  AddElement<AntennaDiversityBox>(AdvancedPage(), column, hathrin_rows::kAntennaDiversity);
  column.Add(0, kRowGap);
  // One read-only box per rate of hathrin_transmit_rates, all kept in the single kTransmitRate
  // row.
  AddElement<TransmitRateBoxes>(AdvancedPage(), column, hathrin_transmit_rates,
                                hathrin_rows::kTransmitRate);
  // The medium reservation follows the rate boxes with no gap between them.
  AddElement<MediumReservationField>(AdvancedPage(), column, hathrin_rows::kMediumReservation);
  AddStretch(column, 0, kRowStretch);
  FinishAdvancedPage();
}
