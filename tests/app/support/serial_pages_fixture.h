// A shown frame whose device-notebook stand-in holds a serial notebook as its "Serial" page, with
// two unit tables of the test's own in place of a configuration window's rows and scratch rows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "notebook_tabs.h"
#include "quor_config.h"
#include "serial_notebook.h"
#include "unit_tables.h"

class wxFrame;
class wxNotebook;
class wxRadioBox;

namespace guitest {

class SerialPagesTest : public testing::Test {
 protected:
  void SetUp() override;

  SerialNotebook& Notebook() const { return *serial_; }
  const SerialNotebook::Controls& Controls() const { return serial_->PageControls(); }
  const SerialNotebook::Pages& Pages() const { return serial_->PagePanels(); }
  UnitTables Tables() { return {rows_, scratch_}; }

  // As the user picks a choice: the box takes it and raises its selection event.
  static void Pick(wxRadioBox& box, int selection);
  void PickProtocol(int selection) { Pick(*Controls().protocol, selection); }

  static void Set(quor_config& row, const std::string& text);
  void SetRow(unsigned char index, const std::string& text) { Set(rows_[index], text); }
  std::string Row(unsigned char index) const { return rows_[index].value.data(); }
  std::string Scratch(unsigned char index) const { return scratch_[index].value.data(); }

  wxFrame* frame_ = nullptr;
  wxNotebook* device_notebook_ = nullptr;
  SerialNotebook* serial_ = nullptr;
  std::array<quor_config, kUnitConfigSize> rows_{};
  std::array<quor_config, kUnitConfigSize> scratch_{};
};

}  // namespace guitest
