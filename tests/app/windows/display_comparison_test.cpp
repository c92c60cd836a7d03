// Whether a window's display still equals its rows: exact texts, except that two radio values
// that both begin with "detect" count as equal.
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

namespace guitest {
namespace {

// Checks DisplayEqualsUnitValues, which copies what each page shows into the shared scratch rows
// and compares that copy with the window's own rows as last read or stored. Texts compare exactly,
// case included. The one exception is a radio row: there, two values that both begin with "detect"
// count as equal. Unit rows and encryption rows get no such exception. The tests edit fields with
// ChangeValue and write stored values with StoreRowValue, then read the result, so no update or
// read request is involved.
constexpr int kMacRow = 2;

TEST_F(ConfigWindowTest, TheDisplayEqualsTheRowsAfterAReadAndNotAfterAnEdit) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  TestRadioWindow* window = OpenRadioWindow();
  window->ShowConfig();
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  wxTextCtrl* netmask = window->Notebook()->NetworkPage()->NetmaskField();
  netmask->ChangeValue("255.0.0.0");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  netmask->ChangeValue("255.255.255.0");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  window->RadioPage().Field(1)->ChangeValue("another name");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
}

TEST_F(ConfigWindowTest, DetectCountsAsEqualOnRadioRowsOnly) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  TestRadioWindow* window = OpenRadioWindow(0, true);
  window->ShowConfig();
  // No page shows the encryption rows yet: their scratch copy gets what was read, as the
  // encryption page's store would give it.
  for (int row = 0; row < window->EncryptConfigSize(); ++row)
    window->StaticEncryptConfigArray()[row].value = window->EncryptConfigArray()[row].value;
  // Every other row must already compare equal, so that each case below decides the result through
  // the MAC row alone.
  ASSERT_TRUE(window->DisplayEqualsUnitValues());
  // The rule needs the full lower-case prefix "detect" on both sides: "detectable" qualifies,
  // while "detec" and "Detect save" do not.
  const struct {
    const char* shown;
    const char* stored;
    bool equal;
  } cases[] = {
      {"detect save", "detect", true},      {"detect", "detect save", true},
      {"detect save", "detect mode", true}, {"detectable", "detect", true},
      {"detec", "detect", false},           {"detect", "detec", false},
      {"dynamic", "detect", false},         {"Detect save", "detect", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " / " + c.stored);
    // Each case writes both the stored value and the shown one, so no case depends on the one
    // before it.
    StoreRowValue(window->RadioConfigArray()[kMacRow], c.stored);
    window->RadioPage().Field(kMacRow)->ChangeValue(c.shown);
    EXPECT_EQ(window->DisplayEqualsUnitValues(), c.equal);
  }
  // Both sides are emptied so that the window is equal again before the unit and encryption rows
  // are tested.
  window->RadioPage().Field(kMacRow)->ChangeValue("");
  StoreRowValue(window->RadioConfigArray()[kMacRow], "");
  ASSERT_TRUE(window->DisplayEqualsUnitValues());

  // A unit row: the netmask shown as "detect save" against a stored "detect".
  StoreRowValue(window->UnitConfigArray()[NETMASK_VAL], "detect");
  window->Notebook()->NetworkPage()->NetmaskField()->ChangeValue("detect save");
  // The same pair that counted as equal on a radio row differs on a unit row.
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  window->Notebook()->NetworkPage()->NetmaskField()->ChangeValue("detect");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  // An encryption row.
  StoreRowValue(window->EncryptConfigArray()[0], "detect");
  StoreRowValue(window->StaticEncryptConfigArray()[0], "detect save");
  // For encryption rows, the scratch copy stands for what is shown, and it is compared with the
  // rows read; the detect rule does not apply here either.
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  StoreRowValue(window->StaticEncryptConfigArray()[0], "detect");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
}

TEST_F(ConfigWindowTest, TheComparisonStoresTheDisplayIntoTheScratchRowsOnly) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  TestRadioWindow* window = OpenRadioWindow();
  window->ShowConfig();
  window->Notebook()->NetworkPage()->GatewayField()->ChangeValue("10.0.0.1");
  window->RadioPage().Field(0)->ChangeValue("shown only");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(RowValueText(window->StaticUnitConfigArray()[GATEWAY_VAL]), "10.0.0.1");
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[GATEWAY_VAL]), "0.0.0.0");
  EXPECT_EQ(RowValueText(window->StaticRadioConfigArray()[0]), "shown only");
  EXPECT_NE(RowValueText(window->RadioConfigArray()[0]), "shown only");
}

TEST_F(ConfigWindowTest, TwoWindowsShareTheScratchUnitRowsAndKeepTheirOwnRows) {
  ListDevices({Device("10.0.0.5", "Front desk"), Device("10.0.0.6", "Warehouse")});
  QuorvelConfigFrame* first = OpenWindow(0);
  QuorvelConfigFrame* second = OpenWindow(1);
  // The scratch unit rows are one array for all windows, and each window has its own array of rows
  // read.
  EXPECT_EQ(first->StaticUnitConfigArray(), second->StaticUnitConfigArray());
  EXPECT_NE(first->UnitConfigArray(), second->UnitConfigArray());
  first->ShowConfig();
  EXPECT_EQ(RowValueText(first->UnitConfigArray()[IP_VAL]), "10.0.0.5");
  // The second window's rows stay empty until its own ShowConfig reads them.
  EXPECT_EQ(RowValueText(second->UnitConfigArray()[IP_VAL]), "");
  second->ShowConfig();
  EXPECT_EQ(RowValueText(second->UnitConfigArray()[IP_VAL]), "10.0.0.6");
  EXPECT_TRUE(first->DisplayEqualsUnitValues());
  EXPECT_TRUE(second->DisplayEqualsUnitValues());
  second->Notebook()->NetworkPage()->IpField()->ChangeValue("10.0.0.7");
  EXPECT_FALSE(second->DisplayEqualsUnitValues());
  // The first window is still equal after the second filled the shared scratch rows, so each
  // comparison refills them from its own display before comparing.
  EXPECT_TRUE(first->DisplayEqualsUnitValues());
}

}  // namespace
}  // namespace guitest
