// A radio type's notebook tried on rows of the test's own, without a device: built in the device
// notebook of a frame of its own, with the steps that show the rows, store the display and check
// it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <wx/ctrlsub.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "quorvel_notebook.h"
#include "unit_row_indexes.h"

namespace guitest {

template <class Notebook>
class RadioPagesTest : public testing::Test {
 protected:
  // The rows hold `factory_rows` until a test sets its own.
  explicit RadioPagesTest(std::span<const char* const> factory_rows)
      : window_(static_cast<int>(factory_rows.size())) {
    AssignUnitRowIndexes();
    // No device list in these tests: the MAC-address field keeps what it shows.
    window_.names_its_device = false;
    for (std::size_t row = 0; row < factory_rows.size(); ++row) Set(row, factory_rows[row]);
  }

  // The notebook of a window whose device is an access point or not.
  void Build(bool access_point = false) {
    window_.access_point = access_point;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Radio pages");
    device_notebook_ = new QuorvelNotebook(frame, window_);
    radio_ = new Notebook(device_notebook_);
    device_notebook_->SetRadioNotebook(radio_);
  }

  void Set(std::size_t row, const std::string& value) {
    FakeConfigRows::Set(window_.radio[row], value);
  }
  // Shows the rows, then answers what the display stores into row `row`.
  std::string ShownAndStored(std::size_t row, const std::string& value) {
    Set(row, value);
    radio_->ShowConfig(window_);
    return Stored(row);
  }
  std::string Stored(std::size_t row) {
    FakeConfigRows::Set(window_.radio[row], "before");
    radio_->SetConfigFromDisplay(window_, 0);
    return FakeConfigRows::Value(window_.radio[row]);
  }
  std::string Errors(bool* valid = nullptr) {
    wxString errors;
    const bool passed = radio_->ConfigIsValid(errors);
    if (valid) *valid = passed;
    return errors.utf8_string();
  }

  static std::string Text(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }
  // The entries of a radio box or combo box, in order.
  static std::vector<std::string> Entries(const wxItemContainerImmutable& box) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < box.GetCount(); ++i)
      entries.push_back(box.GetString(i).utf8_string());
    return entries;
  }

  FakeConfigRows window_;
  QuorvelNotebook* device_notebook_ = nullptr;
  Notebook* radio_ = nullptr;
};

}  // namespace guitest
