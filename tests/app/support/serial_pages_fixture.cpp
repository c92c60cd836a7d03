// The serial pages fixture.
#include "pages/gtk_calls.h"
#include "serial_pages_fixture.h"

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "gui_harness.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/layout.h"

namespace guitest {

void SerialPagesTest::SetUp() {
  AssignUnitRowIndexes();
  frame_ = new wxFrame(nullptr, wxID_ANY, "Serial pages", wxDefaultPosition, wxSize(470, 350));
  // Tabs on top: GTK keeps a few bytes of every notebook made with its tabs on the left.
  device_notebook_ = new wxNotebook(frame_, wxID_ANY, wxDefaultPosition, wxSize(275, 275));
  serial_ = new SerialNotebook(device_notebook_);
  device_notebook_->AddPage(serial_, "Serial", true);
  // As a configuration window gives its notebook room for every page and tab.
  serial_->SetLeastSize();
  SetNotebookLeastSize(*device_notebook_, {serial_}, TabsRoom(*device_notebook_));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(device_notebook_, 1, wxEXPAND);
  frame_->SetSizerAndFit(column);
  frame_->Show();
  ProcessEventsUntil([this] { return frame_->IsShownOnScreen(); });
}

}  // namespace guitest
