// A radio type's notebook on rows of the test's own, without a device or a configuration window:
// what the page tests of every radio type share.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/string.h>

#include "fake_config_rows.h"
#include "quorvel_notebook.h"
#include "unit_row_indexes.h"

class wxItemContainerImmutable;
class wxTextCtrl;

namespace guitest {

// The texts of a choice control's choices, in order.
std::vector<std::string> Entries(const wxItemContainerImmutable& box);
std::string Text(const wxTextCtrl* field);

template <class Notebook>
class RadioPagesTest : public testing::Test {
 protected:
  // Each radio row holds its value of `rows` until a test sets its own.
  explicit RadioPagesTest(std::span<const char* const> rows) : window_(rows.size()) {
    AssignUnitRowIndexes();
    // No device list in these tests: the MAC-address field keeps what it shows.
    window_.names_its_device = false;
    for (std::size_t row = 0; row < rows.size(); ++row) Set(row, rows[row]);
  }

  // A new notebook of the type in a device notebook of its own, for a device that is an access
  // point or not.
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
  // The messages of the notebook's checks; `valid`, when given, gets their result.
  std::string Errors(bool* valid = nullptr) {
    wxString errors;
    const bool passed = radio_->ConfigIsValid(errors);
    if (valid) *valid = passed;
    return errors.utf8_string();
  }

  FakeConfigRows window_;
  QuorvelNotebook* device_notebook_ = nullptr;
  Notebook* radio_ = nullptr;
};

}  // namespace guitest
