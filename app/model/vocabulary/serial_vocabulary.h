// The words that the serial unit rows hold and the choices that stand for them on the serial
// pages: one table per control, read both ways by the functions below.
#pragma once

#include <array>
#include <optional>

#include "model/rows/unit_table.h"
#include "model/vocabulary/choice_words.h"

extern const ChoiceWords parity_words;          // "none", "even", "odd"; others keep the selection
extern const ChoiceWords stop_bits_words;       // "1 bit" "1", "2 bits" "2"; others keep it
extern const ChoiceWords software_flow_words;   // "no", "yes"; others show "no"
extern const ChoiceWords telnet_connect_words;  // "wait for keystroke", else "command prompt"
extern const ChoiceWords reconnect_words;       // cleared "off", ticked "on"; others clear

// Data bits: "8 bits" when the value starts with "8", else "7 bits". Storing replaces only the
// first character, so whatever the device keeps after it survives.
extern const std::array<Choice, 2> data_bits_choices;
int ShownDataBits(const quor_config& row);
void StoreDataBits(int selection, quor_config& row);

// The nine rates of the baud box, which also takes any typed text.
extern const std::array<const char*, 9> baud_rates;

// A box of "none", "rts/cts" and "dtr/dsr" standing for the four rows of one pair of lines.
struct LinePairs {
  std::array<const unsigned char*, 4> rows;  // the RTS, CTS, DTR and DSR rows
  std::array<const char*, 4> unused;         // what each row holds while its pair is not chosen
  const char* chosen;                        // what both rows of the chosen pair hold
};
extern const std::array<const char*, 3> line_pair_labels;
extern const LinePairs hardware_flow_lines;  // "yes" or "no" in the four flow control rows
extern const LinePairs io_control_lines;     // "passthrough", else "none" or "assert"
// RTS chosen when its row holds the pair word, else DTR when its row does, else none; the CTS
// and DSR rows are never read.
int ShownLinePairs(const LinePairs& lines, ConstUnitRows rows);
// All four rows back to their unused words first, then the chosen pair's two rows.
void StoreLinePairs(const LinePairs& lines, int selection, UnitRows rows);

// The serial protocols and the socket page of each.
enum class SocketPage { rmp_pipe, tcp_pipe, listen_port, connect_port, telnet, none };

// The protocol box stands for the protocol row and the passthrough socket row together.
struct ProtocolChoice {
  const char* label;
  const char* protocol;
  const char* socket_shown;    // the socket the row must hold to show the choice; none: not read
  const char* socket_written;  // none: the socket row keeps what it holds
  SocketPage page;
};
extern const std::array<ProtocolChoice, 6> protocol_choices;
// The choice that the two rows stand for, or none for a pair that no choice has.
std::optional<int> ShownProtocol(ConstUnitRows rows);
// A selection outside the choices writes nothing.
void StoreProtocol(int selection, UnitRows rows);
