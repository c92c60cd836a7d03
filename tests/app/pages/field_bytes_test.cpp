// A value's bytes travel from the row into a page's field and back unchanged, whatever they are,
// and a field takes no character that a value could not hold as one byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "gui_harness.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"

namespace guitest {
namespace {

class FieldBytesTest : public testing::Test {
 protected:
  void SetUp() override {
    AssignUnitRowIndexes();
    frame_ = new wxFrame(nullptr, wxID_ANY, "Field bytes");
    notebook_ = new QuorvelNotebook(frame_, window_);
  }

  wxTextCtrl& IpField() const { return *notebook_->NetworkPage()->IpField(); }

  wxFrame* frame_ = nullptr;
  QuorvelNotebook* notebook_ = nullptr;
  FakeConfigRows window_;
};

TEST_F(FieldBytesTest, EveryByteFromOneTo255IsShownAndStoredBackAsItWas) {
  std::string all_bytes;
  for (int byte = 1; byte <= 255; ++byte) all_bytes.push_back(static_cast<char>(byte));
  FakeConfigRows::Set(window_.unit[IP_VAL], all_bytes);
  notebook_->ShowConfig();
  EXPECT_EQ(IpField().GetValue().length(), 255u) << "one character per byte";
  FakeConfigRows::Set(window_.unit[IP_VAL], "");
  notebook_->SetConfigFromDisplay(0);
  EXPECT_EQ(FakeConfigRows::Value(window_.unit[IP_VAL]), all_bytes);
  // The display counts as equal to the rows it came from.
  notebook_->SetConfigFromDisplay(1);
  EXPECT_EQ(FakeConfigRows::Value(window_.unit_scratch[IP_VAL]), all_bytes);
}

TEST_F(FieldBytesTest, ATypedCharacterWithoutAByteOfItsOwnIsRefusedAndTheRestKept) {
  IpField().SetValue(wxString::FromUTF8("Caf\u00e9 \u20ac5"));  // raises the text event
  EXPECT_EQ(IpField().GetValue(), wxString::FromUTF8("Caf\u00e9 5"));
  notebook_->SetConfigFromDisplay(0);
  EXPECT_EQ(FakeConfigRows::Value(window_.unit[IP_VAL]), "Caf\xe9 5");
}

}  // namespace
}  // namespace guitest
