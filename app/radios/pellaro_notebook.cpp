// The "Pellaro" radio notebook: its two pages.
#include "radios/pellaro_notebook.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "model/radio_types/pellaro_rows.h"
#include "pages/choice_box.h"
#include "pages/layout.h"
#include "pages/refresh_interval_field.h"

PellaroNotebook::PellaroNotebook(QuorvelNotebook* parent, const ConfigRows&)
    : RadioTypeNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

void PellaroNotebook::CreateHardwarePage() {
  wxSizer& column = StartBasicPage({.network_name_label = "ESSID :",
                                    .station_row = StationNameRow::beside_label,
                                    .typed_name_check = PassesEssidChecks});
  // A plain box of the page, side by side in one row: no row depends on its choice.
  const ChoiceBox& operation = AddElement<ChoiceBox>(
      BasicPage(), "Network operation", pellaro_network_operations,
      static_cast<int>(pellaro_network_operations.choices.size()), pellaro_rows::kOperatingMode);
  AddStretch(column, 0, kRowStretch);
  column.Add(operation.Control(), 0, wxLEFT, kIndentWidth);
  // Below the box the page keeps a gap as high as a stretch, which does not grow with the page.
  column.Add(0, kRowStretch);
  FinishBasicPage();
}

void PellaroNotebook::CreateAdvancedPage() {
  wxSizer& column = StartAdvancedPage();
  AddStretch(column, 0, kRowStretch);
  AddElement<RefreshIntervalField>(AdvancedPage(), column, pellaro_rows::kRefreshInterval);
  AddStretch(column, 0, kRowStretch);
  FinishAdvancedPage();
}
