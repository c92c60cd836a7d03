// The serial notebook's share of the page protocol: which control stands for which unit rows,
// showing and storing them, and the checks of its fields.
#include <string>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "model/checks/serial_checks.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/config_rows.h"
#include "pages/serial_bindings.h"
#include "pages/serial_notebook.h"

// In the order in which the rows are shown: the baud box and the UART boxes, the protocol, the
// Rmp Pipe fields, the Listen Port, Connect Port, TCP Pipe and Telnet pages, the line pairs, the
// software flow boxes and the Packets fields.
void SerialNotebook::BindRows() {
  const Controls& c = controls_;
  BindField(BAUD_VAL, *c.baud);
  bindings_.push_back(BindDataBits(DATA_BITS_VAL, *c.data_bits));
  bindings_.push_back(BindChoice(PARITY_VAL, *c.parity, parity_words));
  bindings_.push_back(BindChoice(STOP_BITS_VAL, *c.stop_bits, stop_bits_words));
  bindings_.push_back(
      BindProtocol(*c.protocol, [this](int selection) { ShowSocketPageOf(selection); }));
  BindField(RMP_SRC_VAL, *c.source_address);
  BindField(RMP_SRCFLT_VAL, *c.source_address_filter);
  BindField(RMP_DST_VAL, *c.destination_address);
  BindField(RMP_TRY_VAL, *c.transmit_try_count);
  BindField(RMP_RETRY_VAL, *c.transmit_retry_interval);
  BindField(TCP2_PORT_VAL, *c.listen_port);
  bindings_.push_back(BindChoice(TCP2_RECON_VAL, *c.listen_reconnect, reconnect_words));
  BindField(TCP3_IP_VAL, *c.connect_ip);
  BindField(TCP3_PORT_VAL, *c.connect_port);
  bindings_.push_back(BindChoice(TCP3_RECON_VAL, *c.connect_reconnect, reconnect_words));
  BindField(TCP1A_PORT_VAL, *c.pipe_listen_port);
  bindings_.push_back(BindChoice(TCP1A_RECON_VAL, *c.pipe_listen_reconnect, reconnect_words));
  BindField(TCP1B_IP_VAL, *c.pipe_connect_ip);
  BindField(TCP1B_PORT_VAL, *c.pipe_connect_port);
  bindings_.push_back(BindChoice(TCP1B_RECON_VAL, *c.pipe_connect_reconnect, reconnect_words));
  bindings_.push_back(BindChoice(TELNET_CONN_VAL, *c.telnet_connect_mode, telnet_connect_words,
                                 [this](int selection) { EnableTelnetConnectFields(selection); }));
  BindField(TELNET_IP_VAL, *c.telnet_ip);
  BindField(TELNET_PORT_VAL, *c.telnet_port);
  bindings_.push_back(BindChoice(TELNET_RECON_VAL, *c.telnet_reconnect, reconnect_words));
  bindings_.push_back(BindLinePairs(hardware_flow_lines, *c.hardware_flow));
  bindings_.push_back(BindLinePairs(io_control_lines, *c.io_control));
  bindings_.push_back(BindChoice(FLOW_IN_VAL, *c.software_incoming_flow, software_flow_words));
  bindings_.push_back(BindChoice(FLOW_OUT_VAL, *c.software_outgoing_flow, software_flow_words));
  BindField(LINE_LENGTH_VAL, *c.line_length);
  BindField(INPUT_TIMEOUT_VAL, *c.input_timeout);
  BindField(DELIMITERS_VAL, *c.delimiters);
}

void SerialNotebook::BindField(const unsigned char& row, wxTextEntry& field) {
  bindings_.push_back(BindText(row, field));
  fields_.push_back({&row, &field});
}

wxTextEntry* SerialNotebook::FieldShowing(unsigned char row) const {
  for (const CheckedField& field : fields_)
    if (*field.row == row) return field.field;
  return nullptr;
}

// Shown from the window's rows, never from the scratch rows.
void SerialNotebook::ShowConfig(ConfigRows& frame) {
  const ConstUnitRows rows(frame.UnitConfigArray(), kUnitConfigSize);
  for (const auto& binding : bindings_) binding->Show(rows);
}

void SerialNotebook::SetConfigFromDisplay(ConfigRows& frame, char toStatic) {
  const UnitRows target(toStatic ? frame.StaticUnitConfigArray() : frame.UnitConfigArray(),
                        kUnitConfigSize);
  for (const auto& binding : bindings_) binding->Store(target);
}

bool SerialNotebook::ConfigIsValid(wxString& errors) {
  bool valid = true;
  std::string messages;
  for (const SerialFieldCheck& check : serial_field_checks) {
    wxTextEntry* field = FieldShowing(*check.row);
    const SerialCheckResult result =
        RunSerialCheck(check, field->GetValue().utf8_string().c_str(), messages);
    if (result.replacement) field->ChangeValue(result.replacement);
    valid = valid && result.passed;
  }
  errors += wxString::FromUTF8(messages);
  return valid;
}
