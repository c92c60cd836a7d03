// The device notebook: its pages and the fan-out of the page protocol.
#include "quorvel_notebook.h"

#include "config_frame.h"
#include "network_notebook.h"
#include "serial_notebook.h"

QuorvelNotebook::QuorvelNotebook(QuorvelConfigFrame* window)
    : wxNotebook(window, wxID_ANY, wxDefaultPosition, wxSize(275, 275), wxNB_LEFT, "notebook"),
      window_(window) {
  AddLogoPage();
  network_page_ = new NetworkNotebook(this);
  AddProtocolPage(network_page_, "Network", OwnPageProtocol(*network_page_));
  serial_page_ = new SerialNotebook(this);
  AddProtocolPage(serial_page_, "Serial", OwnPageProtocol(*serial_page_));
  // Without a serial port the tab goes, but the rows are still shown, stored and checked, so a
  // bad value in a hidden serial field still blocks an update with its message.
  if (!window_->HasSerial()) tabs_.Hide(serial_page_);
  SetSelection(0);
  Fit();
}

int QuorvelNotebook::GetIndex() const { return window_->GetIndex(); }

void QuorvelNotebook::AddProtocolPage(wxWindow* page, const wxString& title, PageProtocol protocol) {
  tabs_.Add(page, title);
  pages_.push_back(std::move(protocol));
}

void QuorvelNotebook::ShowConfig() {
  for (const PageProtocol& page : pages_) page.show_config(*window_);
}

void QuorvelNotebook::SetConfigFromDisplay(char toStatic) {
  for (const PageProtocol& page : pages_) page.set_config_from_display(*window_, toStatic);
}

bool QuorvelNotebook::ConfigIsValid() {
  wxString errors;
  bool valid = true;
  for (const PageProtocol& page : pages_)
    if (!page.config_is_valid(errors)) valid = false;
  if (!valid) window_->LogWindow().SetLog(errors, false);
  return valid;
}

void QuorvelNotebook::PostUpdateActions() {
  for (const PageProtocol& page : pages_)
    if (page.post_update_actions) page.post_update_actions();
}
