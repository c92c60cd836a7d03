// The "Zephrin" radio notebook: its two pages.
#include "radios/zephrin_notebook.h"

#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "model/radio_types/zephrin_rows.h"
#include "pages/antenna_diversity_box.h"
#include "pages/choice_box.h"
#include "pages/layout.h"
#include "pages/radio_mode_group.h"
#include "pages/transmit_rate_boxes.h"

namespace {

// Both choices of the dsmu box on one line.
constexpr int kDsmuColumns = 2;

}  // namespace

// The window is not read, so both pages come out the same for every Zephrin device.
ZephrinNotebook::ZephrinNotebook(QuorvelNotebook* parent, const ConfigRows&)
    : RadioTypeNotebook(parent) {
  CreateHardwarePage();
  CreateAdvancedPage();
}

// The stretching spacers that open both pages and close Basic are shorter than the others.
void ZephrinNotebook::CreateHardwarePage() {
  wxSizer& column = StartBasicPage({.network_name_label = "ESSID :",
                                    .top_stretch = kRowGap,
                                    .station_indent = FieldIndent::border});
  // The radio-mode group stores into the radio-mode row and the international-roaming timeout row.
  AddElement<RadioModeGroup>(BasicPage(), column, zephrin_rows::kRadioMode,
                             zephrin_rows::kInternationalTimeout);
  AddStretch(column, 0, kRowGap);
  FinishBasicPage();
}

void ZephrinNotebook::CreateAdvancedPage() {
  wxSizer& column = StartAdvancedPage(kRowGap);
  // The dsmu box is made without the column and placed by hand below, so its control can sit in an
  // indented row like the other fields.
  const ChoiceBox& dsmu = AddElement<ChoiceBox>(AdvancedPage(), "dsmu : ", zephrin_dsmu_words,
                                                kDsmuColumns, zephrin_rows::kDsmu);
  AddStretch(column, 0, kRowGap);
  // The two dsmu choices lie side by side inside the indent.
  column.Add(IndentedRow({dsmu.Control()}));
  AddStretch(column, 0, kRowGap);
  AddElement<AntennaDiversityBox>(AdvancedPage(), column, zephrin_rows::kAntennaDiversity);
  AddStretch(column, 0, kRowGap);
  // The pair of boxes offers zephrin_transmit_rates and stores into the transmit-rate row.
  AddElement<TransmitRateBoxes>(AdvancedPage(), column, zephrin_transmit_rates,
                                zephrin_rows::kTransmitRate);
  // Only this last spacer uses the full stretch, so it takes the page's spare height below the
  // rate boxes.
  AddStretch(column, 0, kRowStretch);
  FinishAdvancedPage();
}
