// The device notebook: its pages and the fan-out of the page operations.
#include "pages/quorvel_notebook.h"

#include <vector>

#include <wx/panel.h>

#include "pages/config_rows.h"
#include "pages/gtk_calls.h"
#include "pages/layout.h"
#include "pages/message_log.h"
#include "pages/network_notebook.h"
#include "pages/radio_notebook.h"
#include "pages/serial_notebook.h"

namespace {

const wxSize kNotebookSize(275, 275);

}  // namespace

QuorvelNotebook::QuorvelNotebook(wxWindow* frame, ConfigRows& window)
    : wxNotebook(frame, wxID_ANY, wxDefaultPosition, kNotebookSize, wxNB_LEFT, "notebook"),
      window_(window) {
  KeepAllTabsInView(*this);
  AddLogoPage();
  network_page_ = new NetworkNotebook(this);
  tabs_.Add(network_page_, "Network");
  serial_page_ = new SerialNotebook(this);
  tabs_.Add(serial_page_, "Serial");
  // Without a serial port the tab goes, but the rows are still shown, stored and checked, so a
  // bad value in a hidden serial field still blocks an update with its message.
  if (!window_.HasSerial()) tabs_.Hide(serial_page_);
  SetSelection(0);
  Fit();
}

void QuorvelNotebook::SetRadioNotebook(RadioNotebook* radio_page) {
  radio_page_ = radio_page;
  tabs_.Add(radio_page_, "Radio");
}

void QuorvelNotebook::SetLeastSize() {
  SetNotebookLeastSize(*network_page_, PagesOf(*network_page_), TabsRoom(*network_page_));
  serial_page_->SetLeastSize();
  std::vector<wxWindow*> pages = {logo_panel_, network_page_, serial_page_};
  if (radio_page_) {
    SetNotebookLeastSize(*radio_page_, PagesOf(*radio_page_), TabsRoom(*radio_page_));
    pages.push_back(radio_page_);
  }
  SetNotebookLeastSize(*this, pages, TabsRoom(*this), kNotebookSize);
}

void QuorvelNotebook::ShowConfig() {
  network_page_->ShowConfig(window_);
  serial_page_->ShowConfig(window_);
  if (radio_page_) radio_page_->ShowGlobalConfig(window_);
}

void QuorvelNotebook::SetConfigFromDisplay(char toStatic) {
  network_page_->SetConfigFromDisplay(window_, toStatic);
  serial_page_->SetConfigFromDisplay(window_, toStatic);
  if (radio_page_) radio_page_->SetGlobalConfigFromDisplay(window_, toStatic);
}

bool QuorvelNotebook::ConfigIsValid() {
  wxString errors;
  bool valid = network_page_->ConfigIsValid(errors);
  valid = serial_page_->ConfigIsValid(errors) && valid;
  if (radio_page_) valid = radio_page_->GlobalConfigIsValid(errors) && valid;
  if (!valid) window_.Log().SetLog(errors, false);
  return valid;
}

void QuorvelNotebook::PostUpdateActions() {
  if (radio_page_) radio_page_->PostGlobalUpdateActions();
}
