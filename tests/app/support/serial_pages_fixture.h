// A shown frame whose device-notebook stand-in holds a serial notebook as its "Serial" page, with
// unit rows and scratch rows of the test's own in place of a configuration window's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fake_config_rows.h"
#include "notebook_tabs.h"
#include "pages/serial_notebook.h"
#include "rmp/quor_config.h"
#include "user_actions.h"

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
  FakeConfigRows& Window() { return window_; }

  static void Pick(wxRadioBox& box, int selection) { guitest::Pick(box, selection); }
  void PickProtocol(int selection) { Pick(*Controls().protocol, selection); }

  static void Set(quor_config& row, const std::string& text) { FakeConfigRows::Set(row, text); }
  void SetRow(unsigned char index, const std::string& text) { Set(window_.unit[index], text); }
  std::string Row(unsigned char index) const { return FakeConfigRows::Value(window_.unit[index]); }
  std::string Scratch(unsigned char index) const {
    return FakeConfigRows::Value(window_.unit_scratch[index]);
  }

  wxFrame* frame_ = nullptr;
  wxNotebook* device_notebook_ = nullptr;
  SerialNotebook* serial_ = nullptr;
  FakeConfigRows window_;
};

}  // namespace guitest
