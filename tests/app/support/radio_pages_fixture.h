// A radio type's notebook tried on rows of the test's own, without a device: built in the device
// notebook of a frame of its own, with the steps that show the rows, store the display and check
// it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/antenna_diversity_box.h"
#include "pages/network_operation_group.h"
#include "pages/quorvel_notebook.h"
#include "pages/radio_type_notebook.h"
#include "pages/transmit_rate_boxes.h"
#include "radio_type_elements.h"

namespace guitest {

// A stored network operation shown after `before` on the box of an access point or not, the state
// it leaves the box and the channel row in, and what the display stores back.
struct OperationCase {
  bool access_point;
  const char* before;
  const char* stored;
  int selection;
  bool enabled;
  bool channel_shown;
  const char* stored_back;
};

// A stored list of transmit rates, the texts its boxes show and what they store back.
struct RatesCase {
  const char* stored;
  std::vector<std::string> shown;
  const char* stored_back;
};

template <class Notebook>
class RadioPagesTest : public testing::Test {
 protected:
  // The rows hold `factory_rows` until a test sets its own.
  explicit RadioPagesTest(std::span<const char* const> factory_rows)
      : window_(static_cast<int>(factory_rows.size())) {
    AssignUnitRowIndexes();
    // No device list in these tests: the window gives no MAC address, the field keeps what it
    // shows.
    for (std::size_t row = 0; row < factory_rows.size(); ++row) Set(row, factory_rows[row]);
  }

  // The notebook of a window whose device is an access point or not.
  void Build(bool access_point = false) {
    window_.access_point = access_point;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Radio pages");
    device_notebook_ = new QuorvelNotebook(frame, window_);
    radio_ = new Notebook(device_notebook_, window_);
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
  // Stores the display into the scratch rows and expects them, and the window's own rows, to hold
  // `values`, one per row.
  void ExpectStoredBack(std::span<const char* const> values) {
    radio_->SetConfigFromDisplay(window_, 1);
    for (std::size_t row = 0; row < values.size(); ++row) {
      EXPECT_EQ(FakeConfigRows::Value(window_.radio_scratch[row]), values[row]) << row;
      EXPECT_EQ(FakeConfigRows::Value(window_.radio[row]), values[row]) << row;
    }
  }
  std::string Errors(bool* valid = nullptr) {
    wxString errors;
    const bool passed = radio_->ConfigIsValid(errors);
    if (valid) *valid = passed;
    return errors.utf8_string();
  }

  // The element of class `Element` on the notebook's pages.
  template <class Element>
  Element& Part() const {
    return ElementOf<Element>(*radio_);
  }

  // Each case on a notebook built for it, with the operation in row `row`.
  void ExpectOperationCases(std::span<const OperationCase> cases, std::size_t row) {
    for (const OperationCase& c : cases) {
      SCOPED_TRACE(std::string(c.before) + " then \"" + c.stored + '"' +
                   (c.access_point ? " on an AP" : ""));
      Build(c.access_point);
      ShownAndStored(row, c.before);
      EXPECT_EQ(ShownAndStored(row, c.stored), c.stored_back);
      const NetworkOperationGroup& shown = Part<NetworkOperationGroup>();
      EXPECT_EQ(shown.OperationBox()->GetSelection(), c.selection);
      EXPECT_EQ(shown.OperationBox()->IsEnabled(), c.enabled);
      EXPECT_EQ(shown.ChannelLabel()->IsShown(), c.channel_shown);
      EXPECT_EQ(shown.ChannelField()->IsShown(), c.channel_shown);
    }
  }

  // Only a stored "yes" ticks the antenna-diversity box, and an unticked box stores "no"; the row
  // is `row`.
  void ExpectOnlyYesTicks(std::size_t row) {
    const struct {
      const char* stored;
      bool ticked;
      const char* stored_back;
    } cases[] = {{"yes", true, "yes"}, {"no", false, "no"}, {"YES", false, "no"}, {"", false, "no"}};
    for (const auto& c : cases) {
      SCOPED_TRACE('"' + std::string(c.stored) + '"');
      ShownAndStored(row, "yes");
      EXPECT_EQ(ShownAndStored(row, c.stored), c.stored_back);
      EXPECT_EQ(Part<AntennaDiversityBox>().Control()->GetValue(), c.ticked);
    }
  }

  // Each case shown after `before`, in the transmit-rate boxes; the row is `row`.
  void ExpectRatesCases(std::span<const RatesCase> cases, std::size_t row, const char* before) {
    for (const RatesCase& c : cases) {
      SCOPED_TRACE('"' + std::string(c.stored) + '"');
      ShownAndStored(row, before);
      EXPECT_EQ(ShownAndStored(row, c.stored), c.stored_back);
      EXPECT_EQ(Part<TransmitRateBoxes>().Texts(), c.shown);
    }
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
  RadioTypeNotebook* radio_ = nullptr;
};

}  // namespace guitest
