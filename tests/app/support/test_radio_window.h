// A configuration window of a radio type that exists only in the tests: three radio rows, shown
// by a radio page of three text fields, and on request the six encryption rows (with no page to
// show them). It stands in for the radio-type windows where the tests need radio rows, encryption
// rows or a radio page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/radio_notebook.h"
#include "windows/config_frame.h"

class wxTextCtrl;

namespace guitest {

// The radio page: it records what the device notebook asked of it. A field holding "bad" fails
// its check with "Error in TEST RADIO :\n\tbad value \n".
class TestRadioPage : public RadioNotebook {
 public:
  explicit TestRadioPage(QuorvelNotebook* parent);

  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  bool ConfigIsValid(wxString& errors) override;
  void PostUpdateActions() override;

  wxTextCtrl* Field(int row) const { return fields_[row]; }
  std::vector<std::string> calls;

 private:
  std::array<wxTextCtrl*, 3> fields_{};
};

class TestRadioWindow : public QuorvelConfigFrame {
 public:
  static constexpr int kRadioRows = 3;

  TestRadioWindow(int index, UnitListWindow* list_window, bool with_encryption = false);

  quor_config* RadioConfigArray() override { return radio_rows_.data(); }
  quor_config* StaticRadioConfigArray() override { return static_radio_rows.data(); }
  int RadioConfigSize() override { return kRadioRows; }

  TestRadioPage& RadioPage() const { return *radio_page_; }

  // Shared by every test radio window, as the scratch rows of a radio-type class are.
  static std::array<quor_config, kRadioRows> static_radio_rows;

 private:
  std::array<quor_config, kRadioRows> radio_rows_;
  TestRadioPage* radio_page_;
};

}  // namespace guitest
