// The "Serial" page of a configuration window: a notebook of the serial port's line settings,
// flow control, protocol, the settings of each protocol (its socket page) and packet framing.
#pragma once

#include <memory>
#include <vector>

#include <wx/notebook.h>

#include "model/rows/unit_table.h"
#include "pages/config_page.h"
#include "pages/notebook_pages.h"

class RowBinding;
class wxCheckBox;
class wxComboBox;
class wxPanel;
class wxRadioBox;
class wxSizer;
class wxTextCtrl;
class wxTextEntry;

class SerialNotebook : public wxNotebook, public ConfigPage {
 public:
  struct Pages {
    wxPanel* uart = nullptr;
    wxPanel* flow_control = nullptr;
    wxPanel* packets = nullptr;
    wxPanel* protocol = nullptr;
    wxPanel* rmp_pipe = nullptr;
    wxPanel* listen_port = nullptr;
    wxPanel* connect_port = nullptr;
    wxPanel* tcp_pipe = nullptr;
    wxPanel* telnet = nullptr;
  };

  struct Controls {
    wxComboBox* baud = nullptr;
    wxRadioBox* data_bits = nullptr;
    wxRadioBox* parity = nullptr;
    wxRadioBox* stop_bits = nullptr;
    wxRadioBox* hardware_flow = nullptr;
    wxRadioBox* software_incoming_flow = nullptr;
    wxRadioBox* software_outgoing_flow = nullptr;
    wxRadioBox* io_control = nullptr;
    wxTextCtrl* line_length = nullptr;
    wxTextCtrl* input_timeout = nullptr;
    wxTextCtrl* delimiters = nullptr;
    wxRadioBox* protocol = nullptr;
    wxTextCtrl* source_address = nullptr;
    wxTextCtrl* source_address_filter = nullptr;
    wxTextCtrl* destination_address = nullptr;
    wxTextCtrl* transmit_try_count = nullptr;
    wxTextCtrl* transmit_retry_interval = nullptr;
    // Listen Port page
    wxTextCtrl* listen_port = nullptr;
    wxCheckBox* listen_reconnect = nullptr;
    // Connect Port page
    wxTextCtrl* connect_ip = nullptr;
    wxTextCtrl* connect_port = nullptr;
    wxCheckBox* connect_reconnect = nullptr;
    // TCP Pipe page
    wxTextCtrl* pipe_listen_port = nullptr;
    wxCheckBox* pipe_listen_reconnect = nullptr;
    wxTextCtrl* pipe_connect_ip = nullptr;
    wxTextCtrl* pipe_connect_port = nullptr;
    wxCheckBox* pipe_connect_reconnect = nullptr;
    // Telnet page
    wxRadioBox* telnet_connect_mode = nullptr;
    wxTextCtrl* telnet_ip = nullptr;
    wxTextCtrl* telnet_port = nullptr;
    wxCheckBox* telnet_reconnect = nullptr;
  };

  // A child of `parent` (the device notebook) with its size. The tabs read UART, Flow Control,
  // Protocol and Packets; the five socket pages are built hidden, and none is current.
  explicit SerialNotebook(wxWindow* parent);
  ~SerialNotebook() override;

  // The least size that shows every page whole and every tab at once, whichever socket page is
  // shown; the device notebook asks for it once all pages are built.
  void SetLeastSize();
  // Makes `page`, one of the five socket pages, the one shown socket page.
  void SetSocketPage(wxPanel* page);
  void OnSocketSelection(wxCommandEvent& event);
  // "wait for keystroke" enables the Telnet address, port and reconnect box; otherwise they are
  // disabled and keep what they hold.
  void OnTelnetConnectChange(wxCommandEvent& event);

  // The window's unit rows into the controls; what depends on a selection (the socket page, the
  // Telnet fields' state) is set as its handler would set it.
  void ShowConfig(ConfigRows& frame) override;
  // Every serial row from the controls, whatever is shown or enabled.
  void SetConfigFromDisplay(ConfigRows& frame, char toStatic) override;
  // Runs every serial check in order, hidden pages included. An empty address, filter,
  // destination or try count field is given its word on screen and passes.
  bool ConfigIsValid(wxString& errors) override;

  const Pages& PagePanels() const { return pages_; }
  const Controls& PageControls() const { return controls_; }
  wxPanel* CurrentSocketPage() const { return current_socket_page_; }

 private:
  struct CheckedField {
    const unsigned char* row;
    wxTextEntry* field;
  };

  void AddUARTPage();
  void AddFlowControlPage();
  void AddProtocolPage();
  void CreateRmpPage();
  void CreateListenPage();
  void CreateConnectPage();
  void CreatePass2Page();
  void CreateTelnetPage();
  void AddSerialPacketPage();

  // A built page joins the tabs, not selected; a socket page then leaves them at once, keeping
  // its place for when its protocol is chosen.
  void AddSerialPage(wxPanel* page, wxSizer* outer, const wxString& title);
  void AddSocketPage(wxPanel* page, wxSizer* outer, const wxString& title);
  void BindRows();
  void BindField(const unsigned char& row, wxTextEntry& field);
  wxPanel* SocketPanel(int protocol_selection) const;
  // The page of protocol choice `protocol_selection` becomes the shown one; LPD hides it.
  void ShowSocketPageOf(int protocol_selection);
  void EnableTelnetConnectFields(int connect_selection);
  wxTextEntry* FieldShowing(unsigned char row) const;

  Pages pages_;
  wxPanel* current_socket_page_ = nullptr;
  Controls controls_;

  NotebookPages tabs_;
  // In the order in which the rows are shown and stored; each writes rows that no other touches.
  std::vector<std::unique_ptr<RowBinding>> bindings_;
  std::vector<CheckedField> fields_;
};
