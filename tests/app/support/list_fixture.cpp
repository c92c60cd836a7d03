// The list window fixture.
#include "list_fixture.h"

#include <wx/listctrl.h>

namespace guitest {

void ListFrameTest::StartPeerWith(const std::vector<PeerDevice>& devices) {
  peer_.reset();  // the old peer's port is free again before the new one binds it
  peer_ = StartPeer(devices);
}

QuorvelListFrame* ListFrameTest::BuildFrame() {
  // The transport opens once, on the first build, and later builds reuse it; one that did not open
  // stops set-up with SetUpFailed before any window exists.
  if (!transport_) transport_.emplace();
  if (!transport_->ok()) throw SetUpFailed("the transport did not open");
  frame_ = new QuorvelListFrame;
  // Showing the frame and then draining pending events lets its start-up events run before the
  // test inspects it.
  frame_->Show();
  ProcessPendingEvents();
  return frame_;
}

void ListFrameTest::UseStandInOpener(bool display_up_to_date) {
  frame_->SetUnitWindowOpener([this, display_up_to_date](int index) {
    opened_rows_.push_back(index);
    opened_windows_.push_back(new StandInUnitWindow(display_up_to_date));
    frame_->AdoptUnitWindow(index, opened_windows_.back());
  });
}

wxButton* ListFrameTest::Button(const char* label) const {
  // The search covers the frame's windows only; the result is null when no window has that label
  // or the one found is not a button.
  return dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(label, frame_));
}

void ListFrameTest::Click(const char* label) const {
  wxButton* button = Button(label);
  // A failed ASSERT returns only from this helper, so the calling test goes on unless it checks
  // for a fatal failure.
  ASSERT_NE(button, nullptr) << label;
  // The button event goes straight to the button's handlers, with no mouse input, as a real click
  // would send it.
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->HandleWindowEvent(click);
}

QuorvelListCtrl* ListFrameTest::List() const {
  return dynamic_cast<QuorvelListCtrl*>(wxWindow::FindWindowByName("listctrl", frame_));
}

std::vector<std::vector<std::string>> ListFrameTest::ListedRows() const {
  std::vector<std::vector<std::string>> rows;
  // The row and column counts are read again on each pass.
  for (long row = 0; row < List()->GetItemCount(); ++row) {
    std::vector<std::string> texts;
    for (int column = 0; column < List()->GetColumnCount(); ++column)
      texts.push_back(List()->GetItemText(row, column).utf8_string());
    rows.push_back(texts);
  }
  return rows;
}

void ListFrameTest::ActivateRow(int row) const {
  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, List()->GetId());
  activated.SetEventObject(List());
  // The handler reads the activated row from the event, so the index is set on it directly.
  activated.m_itemIndex = row;
  List()->HandleWindowEvent(activated);
}

std::vector<PeerDevice> ThreeDevices() {
  return {
      {"10.0.0.17", "SN-0017", "10.0.0.17", "00:0a:0b:0c:0d:0e", "Warehouse"},
      {"10.0.0.5", "SN-0005", "10.0.0.5", "00:1a:2b:3c:4d:05", "Front desk"},
      {"192.168.1.2", "SN-1002", "192.168.1.2", "a0:b1:c2:d3:e4:f5", "Loading bay"},
  };
}

}  // namespace guitest
