// The serial vocabulary tables and the two directions of each.
#include "model/vocabulary/serial_vocabulary.h"

#include <string>
#include <string_view>

#include "model/rows/row_text.h"
#include "model/rows/unit_row_indexes.h"

namespace {

constexpr std::array<Choice, 3> parity_choices{
    {{"none", "none"}, {"even", "even"}, {"odd", "odd"}}};
// Each choice pairs the label a box shows with the word its row holds, so "2 bits" stores "2" and
// a row holding "1" shows "1 bit".
constexpr std::array<Choice, 2> stop_bits_choices{{{"1 bit", "1"}, {"2 bits", "2"}}};
constexpr std::array<Choice, 2> yes_no_choices{{{"no", "no"}, {"yes", "yes"}}};
constexpr std::array<Choice, 2> telnet_connect_choices{
    {{"wait for keystroke", "wait for keystroke"}, {"command prompt", "command prompt"}}};
// The labels name the state of a check box, and the row holds "off" or "on".
constexpr std::array<Choice, 2> reconnect_choices{{{"cleared", "off"}, {"ticked", "on"}}};

// Whole texts, case-sensitively; a value is never read past its buffer.
bool Holds(const quor_config& row, std::string_view word) { return RowValue(row) == word; }

// The index is read through its pointer at every call, and it must lie inside `rows`, since
// nothing checks it.
const quor_config& Row(ConstUnitRows rows, const unsigned char* index) { return rows[*index]; }
quor_config& Row(UnitRows rows, const unsigned char* index) { return rows[*index]; }

// The first of the two rows that each line pair selection chooses: none, RTS/CTS, DTR/DSR.
constexpr std::array<std::optional<std::size_t>, 3> first_row_of_pair{std::nullopt, 0, 2};

}  // namespace

const ChoiceWords parity_words{parity_choices, std::nullopt};
const ChoiceWords stop_bits_words{stop_bits_choices, std::nullopt};
const ChoiceWords software_flow_words{yes_no_choices, 0};
const ChoiceWords telnet_connect_words{telnet_connect_choices, 1};
const ChoiceWords reconnect_words{reconnect_choices, 0};

const std::array<Choice, 2> data_bits_choices{{{"7 bits", "7"}, {"8 bits", "8"}}};

// Only the first byte is compared with the first byte of "8 bits", so a value such as "8N1" shows
// selection 1.
int ShownDataBits(const quor_config& row) {
  return row.value[0] == data_bits_choices[1].word[0] ? 1 : 0;
}

// A selection other than 0 or 1 changes nothing. With selection 0, "8N1" becomes "7N1", and an
// empty value becomes just "7".
void StoreDataBits(int selection, quor_config& row) {
  if (!IsSelection(selection, data_bits_choices.size())) return;
  std::string value(RowValue(row));
  const char bits = data_bits_choices[static_cast<std::size_t>(selection)].word[0];
  if (value.empty())
    value = bits;
  else
    value[0] = bits;
  StoreRowBytes(row, value);
}

const std::array<const char*, 9> baud_rates{"300",   "1200",  "2400",  "4800",  "9600",
                                            "19200", "38400", "57600", "115200"};

const std::array<const char*, 3> line_pair_labels{"none", "rts/cts", "dtr/dsr"};

const LinePairs hardware_flow_lines{
    {&FLOW_RTS_VAL, &FLOW_CTS_VAL, &FLOW_DTR_VAL, &FLOW_DSR_VAL}, {"no", "no", "no", "no"}, "yes"};
// Choosing dtr/dsr stores RTS "none", CTS "assert", DTR "passthrough" and DSR "passthrough".
const LinePairs io_control_lines{{&IO_RTS_VAL, &IO_CTS_VAL, &IO_DTR_VAL, &IO_DSR_VAL},
                                 {"none", "assert", "none", "assert"},
                                 "passthrough"};

// Selection 0 has no first row, so it is skipped. RTS is tried before DTR, so RTS/CTS wins when
// both rows hold the pair word.
int ShownLinePairs(const LinePairs& lines, ConstUnitRows rows) {
  for (std::size_t selection = 0; selection < first_row_of_pair.size(); ++selection) {
    const std::optional<std::size_t> first = first_row_of_pair[selection];
    if (first && Holds(Row(rows, lines.rows[*first]), lines.chosen))
      return static_cast<int>(selection);
  }
  return 0;
}

// The four rows are reset before the selection is checked, so even an out-of-range selection
// leaves every row at its unused word. Selection 0 stops after the reset.
void StoreLinePairs(const LinePairs& lines, int selection, UnitRows rows) {
  for (std::size_t i = 0; i < lines.rows.size(); ++i)
    StoreRowBytes(Row(rows, lines.rows[i]), lines.unused[i]);
  if (!IsSelection(selection, first_row_of_pair.size())) return;
  if (const auto first = first_row_of_pair[static_cast<std::size_t>(selection)]) {
    StoreRowBytes(Row(rows, lines.rows[*first]), lines.chosen);
    StoreRowBytes(Row(rows, lines.rows[*first + 1]), lines.chosen);
  }
}

// Order matters to ShownProtocol, which takes the first match. The three "passthrough" choices
// differ only by socket, while "TCP Pipe" reads no socket but writes "rmpbind".
const std::array<ProtocolChoice, 6> protocol_choices{{
    {"RMP Pipe", "passthrough", "rmpbind", "rmpbind", SocketPage::rmp_pipe},
    {"TCP Pipe", "passthrough2", nullptr, "rmpbind", SocketPage::tcp_pipe},
    {"TCP Listen Port", "passthrough", "tcpbind2", "tcpbind2", SocketPage::listen_port},
    {"TCP Connect Port", "passthrough", "tcpbind3", "tcpbind3", SocketPage::connect_port},
    {"Telnet", "telnet", nullptr, nullptr, SocketPage::telnet},
    {"LPD", "lpd", nullptr, nullptr, SocketPage::none},
}};

// For example, "passthrough" with socket "tcpbind3" fails choices 0 to 2 and matches 3.
// "passthrough" with any socket that no choice names gives none.
std::optional<int> ShownProtocol(ConstUnitRows rows) {
  const quor_config& protocol = Row(rows, &PROTOCOL_VAL);
  const quor_config& socket = Row(rows, &PASS_SOCK_VAL);
  for (std::size_t i = 0; i < protocol_choices.size(); ++i) {
    const ProtocolChoice& choice = protocol_choices[i];
    if (Holds(protocol, choice.protocol) &&
        (!choice.socket_shown || Holds(socket, choice.socket_shown)))
      return static_cast<int>(i);
  }
  return std::nullopt;
}

void StoreProtocol(int selection, UnitRows rows) {
  if (!IsSelection(selection, protocol_choices.size())) return;
  const ProtocolChoice& choice = protocol_choices[static_cast<std::size_t>(selection)];
  StoreRowBytes(Row(rows, &PROTOCOL_VAL), choice.protocol);
  // Telnet and LPD leave the socket row as it is.
  if (choice.socket_written) StoreRowBytes(Row(rows, &PASS_SOCK_VAL), choice.socket_written);
}
