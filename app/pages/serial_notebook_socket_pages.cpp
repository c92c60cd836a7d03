// The socket pages of the TCP protocols and Telnet: ports, addresses and reconnect boxes.
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/vocabulary/serial_vocabulary.h"
#include "pages/layout.h"
#include "pages/serial_notebook.h"

namespace {

// "Reconnect after shutdown", cleared.
wxCheckBox* NewReconnectBox(wxWindow* page) {
  // The two-state box starts cleared, which the check-box binding reads as choice 0.
  return new wxCheckBox(page, wxID_ANY, "Reconnect after shutdown", wxDefaultPosition,
                        wxDefaultSize, 0);
}

// The column of a socket page: after a stretching spacer, one indented row per label and field or
// per box, each with a border above and below, and a stretching spacer to close it.
class SocketPageColumn {
 public:
  // The opening spacer is added here and the closing one in Finish, so any extra height divides
  // above and below the rows.
  SocketPageColumn() : column_(new wxBoxSizer(wxVERTICAL)) { AddStretch(*column_, 0, kRowStretch); }

  // The label goes through IndentedRow, and the field follows it kControlBorder to the right.
  SocketPageColumn& Field(wxWindow* label, wxWindow* field) {
    wxSizer* row = IndentedRow({label});
    row->Add(field, 0, wxLEFT, kControlBorder);
    return AddRow(row);
  }
  // A box takes a whole indented row, with no label.
  SocketPageColumn& Box(wxWindow* box) { return AddRow(IndentedRow({box})); }

  // The builder never deletes column_, so the sizer returned here must be handed to a page, as
  // AddSocketPage does.
  wxSizer* Finish() {
    AddStretch(*column_, 0, kRowStretch);
    return column_;
  }

 private:
  // Returning *this lets the Field and Box calls chain.
  SocketPageColumn& AddRow(wxSizer* row) {
    column_->Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, kRowBorder);
    return *this;
  }

  wxSizer* column_;
};

}  // namespace

// The Listen Port page has one port field and a reconnect box.
void SerialNotebook::CreateListenPage() {
  wxPanel* page = pages_.listen_port = NewPagePanel(this);
  wxStaticText* port_label = NewLabel(page, "Listen on port :");
  controls_.listen_port = NewField(page, kPortFieldWidth, 0, kWidestPort);
  controls_.listen_reconnect = NewReconnectBox(page);

  // The temporary builder lives until the end of this full expression, so Finish's sizer is handed
  // over before it goes.
  AddSocketPage(page,
                SocketPageColumn()
                    .Field(port_label, controls_.listen_port)
                    .Box(controls_.listen_reconnect)
                    .Finish(),
                "Listen Port");
}

// The IP field takes kFieldWidth, wider than the kPortFieldWidth of the port field.
void SerialNotebook::CreateConnectPage() {
  wxPanel* page = pages_.connect_port = NewPagePanel(this);
  wxStaticText* ip_label = NewLabel(page, "Connect to IP :");
  controls_.connect_ip = NewField(page, kFieldWidth, 0, kWidestAddress);
  wxStaticText* port_label = NewLabel(page, "Connect to port :");
  controls_.connect_port = NewField(page, kPortFieldWidth, 0, kWidestPort);
  controls_.connect_reconnect = NewReconnectBox(page);

  AddSocketPage(page,
                SocketPageColumn()
                    .Field(ip_label, controls_.connect_ip)
                    .Field(port_label, controls_.connect_port)
                    .Box(controls_.connect_reconnect)
                    .Finish(),
                "Connect Port");
}

// The page is stored as pages_.tcp_pipe and titled "TCP Pipe". Its listen half comes above its
// connect half, and each half ends in its own reconnect box.
void SerialNotebook::CreatePass2Page() {
  wxPanel* page = pages_.tcp_pipe = NewPagePanel(this);
  wxStaticText* listen_label = NewLabel(page, "Listen on port :");
  controls_.pipe_listen_port = NewField(page, kPortFieldWidth, 0, kWidestPort);
  controls_.pipe_listen_reconnect = NewReconnectBox(page);
  wxStaticText* ip_label = NewLabel(page, "Connect to IP :");
  controls_.pipe_connect_ip = NewField(page, kFieldWidth, 0, kWidestAddress);
  wxStaticText* port_label = NewLabel(page, "Connect to port");
  controls_.pipe_connect_port = NewField(page, kPortFieldWidth, 0, kWidestPort);
  controls_.pipe_connect_reconnect = NewReconnectBox(page);

  AddSocketPage(page,
                SocketPageColumn()
                    .Field(listen_label, controls_.pipe_listen_port)
                    .Box(controls_.pipe_listen_reconnect)
                    .Field(ip_label, controls_.pipe_connect_ip)
                    .Field(port_label, controls_.pipe_connect_port)
                    .Box(controls_.pipe_connect_reconnect)
                    .Finish(),
                "TCP Pipe");
}

void SerialNotebook::CreateTelnetPage() {
  wxPanel* page = pages_.telnet = NewPagePanel(this);
  // The mode box comes first on the page, above the fields that it enables or disables.
  controls_.telnet_connect_mode =
      NewRadioBox(page, "Connect mode", ChoiceLabels(telnet_connect_words.choices), 2);
  // The event is bound here for user changes; showing a configuration reaches the same fields
  // through the binding's callback.
  controls_.telnet_connect_mode->Bind(wxEVT_RADIOBOX, &SerialNotebook::OnTelnetConnectChange, this);
  wxStaticText* ip_label = NewLabel(page, "Connect to IP :");
  controls_.telnet_ip = NewField(page, kFieldWidth, 0, kWidestAddress);
  wxStaticText* port_label = NewLabel(page, "Connect to port :");
  controls_.telnet_port = NewField(page, kPortFieldWidth, 0, kWidestPort);
  controls_.telnet_reconnect = NewReconnectBox(page);

  // A hidden socket page keeps its tab position for when its protocol is chosen.
  AddSocketPage(page,
                SocketPageColumn()
                    .Box(controls_.telnet_connect_mode)
                    .Field(ip_label, controls_.telnet_ip)
                    .Field(port_label, controls_.telnet_port)
                    .Box(controls_.telnet_reconnect)
                    .Finish(),
                "Telnet");
}
