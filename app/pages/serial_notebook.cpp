// Building the serial notebook and switching its socket page and its Telnet fields.
#include "pages/serial_notebook.h"

#include <iterator>

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "model/vocabulary/serial_vocabulary.h"
#include "pages/gtk_calls.h"
#include "pages/layout.h"
#include "pages/serial_bindings.h"

SerialNotebook::SerialNotebook(wxWindow* parent)
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0), tabs_(*this) {
  // The tab strip is set up before any page joins it.
  KeepAllTabsInView(*this);
  SetSize(parent->GetSize());
  // Pages join in tab order. The five socket pages are hidden as soon as they are added, so the
  // visible strip reads UART, Flow Control, Protocol, Packets.
  AddUARTPage();
  AddFlowControlPage();
  AddProtocolPage();
  CreateRmpPage();
  CreateListenPage();
  CreateConnectPage();
  CreatePass2Page();
  CreateTelnetPage();
  AddSerialPacketPage();
  // No socket page is current until ShowConfig or a protocol choice shows one.
  current_socket_page_ = nullptr;
  // This must come last: BindRows dereferences every control pointer in controls_, and all of them
  // are set only once every page is built.
  BindRows();
}

SerialNotebook::~SerialNotebook() = default;

void SerialNotebook::AddSerialPage(wxPanel* page, wxSizer* outer, const wxString& title) {
  SetPageSizer(page, outer);
  tabs_.Add(page, title);
}

void SerialNotebook::AddSocketPage(wxPanel* page, wxSizer* outer, const wxString& title) {
  AddSerialPage(page, outer, title);
  tabs_.Hide(page);
}

// Every page counts, the socket pages kept out of the tabs too, and the tab strip with whichever
// socket page's tab is shown.
void SerialNotebook::SetLeastSize() {
  const std::vector<wxWindow*> all_pages = {pages_.uart,        pages_.flow_control, pages_.packets,
                                            pages_.protocol,    pages_.rmp_pipe,     pages_.listen_port,
                                            pages_.connect_port, pages_.tcp_pipe,    pages_.telnet};
  wxSize tabs = TabsRoom(*this);
  for (wxPanel* page : {pages_.rmp_pipe, pages_.listen_port, pages_.connect_port, pages_.tcp_pipe,
                        pages_.telnet}) {
    // A socket page that is already shown was measured by the first TabsRoom call, so it is left
    // as it is.
    if (tabs_.IsShown(page)) continue;
    tabs_.Show(page);
    // IncTo keeps the larger width and height, so `tabs` ends up as the room of the widest strip
    // that has one socket tab.
    tabs.IncTo(TabsRoom(*this));
    tabs_.Hide(page);
  }
  SetNotebookLeastSize(*this, all_pages, tabs);
}

void SerialNotebook::SetSocketPage(wxPanel* page) {
  // Hiding the previous page first keeps at most one socket tab in the strip.
  if (current_socket_page_) tabs_.Hide(current_socket_page_);
  tabs_.Show(page);
  current_socket_page_ = page;
}

wxPanel* SerialNotebook::SocketPanel(int protocol_selection) const {
  // In the order of SocketPage, which ends with none.
  static constexpr wxPanel* Pages::*page_of[] = {&Pages::rmp_pipe, &Pages::tcp_pipe,
                                                 &Pages::listen_port, &Pages::connect_port,
                                                 &Pages::telnet};
  // The table must have exactly one entry for each SocketPage before none; a mismatch stops the
  // build.
  static_assert(std::size(page_of) == static_cast<std::size_t>(SocketPage::none));
  // protocol_selection indexes protocol_choices unchecked, so callers must keep it within 0 to
  // size()-1, as OnSocketSelection does.
  const SocketPage page = protocol_choices[static_cast<std::size_t>(protocol_selection)].page;
  // The enumerator's value picks a member from page_of: the third enumerator, value 2, gives
  // pages_.listen_port.
  return page == SocketPage::none ? nullptr : pages_.*page_of[static_cast<std::size_t>(page)];
}

void SerialNotebook::ShowSocketPageOf(int protocol_selection) {
  if (wxPanel* page = SocketPanel(protocol_selection)) {
    SetSocketPage(page);
    return;
  }
  if (current_socket_page_) tabs_.Hide(current_socket_page_);
  current_socket_page_ = nullptr;
}

void SerialNotebook::OnSocketSelection(wxCommandEvent&) {
  const int selection = controls_.protocol->GetSelection();
  // GetSelection can return wxNOT_FOUND (-1), and the check stops it from reaching SocketPanel as
  // an index.
  if (selection < 0 || static_cast<std::size_t>(selection) >= protocol_choices.size()) return;
  // The page already shown is left as it is, not hidden and shown again.
  if (SocketPanel(selection) != current_socket_page_) ShowSocketPageOf(selection);
}

void SerialNotebook::OnTelnetConnectChange(wxCommandEvent&) {
  // This handler runs on user changes; after ShowConfig the binding's callback calls
  // EnableTelnetConnectFields instead.
  EnableTelnetConnectFields(controls_.telnet_connect_mode->GetSelection());
}

void SerialNotebook::EnableTelnetConnectFields(int connect_selection) {
  // Only the first connect mode enables the fields. Disabling does not clear them, so
  // SetConfigFromDisplay still stores their text.
  const bool enable = connect_selection == 0;
  controls_.telnet_ip->Enable(enable);
  controls_.telnet_port->Enable(enable);
  controls_.telnet_reconnect->Enable(enable);
}
