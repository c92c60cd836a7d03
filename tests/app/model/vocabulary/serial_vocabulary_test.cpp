// The serial vocabulary both ways: the choice that stored words are shown as, and the words that
// each choice stores, for the protocol pair, the line pairs, data bits and the plain choices.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/rows/unit_row_indexes.h"
#include "model/vocabulary/serial_vocabulary.h"

namespace {

// Holds a full set of unit rows that are addressed through the index globals. SetUp assigns the
// indexes first so that PROTOCOL_VAL and the others name real rows, then sets every value to
// "before" so that a store which skipped a row leaves that word visible.
class SerialVocabulary : public testing::Test {
 protected:
  void SetUp() override {
    AssignUnitRowIndexes();
    for (quor_config& row : rows_) Set(row, "before");
  }

  // Clearing the whole buffer and copying at most size minus one bytes leaves a zero at the end,
  // so value.data() always reads as a C string, cut if the text is too long.
  static void Set(quor_config& row, const std::string& text) {
    row.value = {};
    text.copy(row.value.data(), row.value.size() - 1);
  }
  void Set(unsigned char index, const std::string& text) { Set(rows_[index], text); }
  std::string Value(unsigned char index) const { return rows_[index].value.data(); }

  // Value-initialised so that each field starts empty before SetUp writes the values.
  std::array<quor_config, kUnitConfigSize> rows_{};
};

// The choice depends on two rows. "passthrough" needs the socket row to decide (rmpbind → 0,
// tcpbind2 → 2, tcpbind3 → 3), "passthrough2" gives 1 with each socket tried, and "telnet" and
// "lpd" give 4 and 5. A pair with no entry, such as passthrough with tcpbind1a, or another
// capitalisation, gives no selection.
TEST_F(SerialVocabulary, ProtocolShownFromBothRows) {
  const struct {
    const char* protocol;
    const char* socket;
    std::optional<int> shown;
  } cases[] = {
      {"passthrough", "rmpbind", 0},
      {"passthrough2", "rmpbind", 1},
      {"passthrough2", "tcpbind3", 1},
      {"passthrough2", "", 1},
      {"passthrough", "tcpbind2", 2},
      {"passthrough", "tcpbind3", 3},
      {"telnet", "tcpbind2", 4},
      {"lpd", "rmpbind", 5},
      {"passthrough", "tcpbind1a", std::nullopt},
      {"passthrough", "", std::nullopt},
      {"Telnet", "rmpbind", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    Set(PROTOCOL_VAL, c.protocol);
    Set(PASS_SOCK_VAL, c.socket);
    EXPECT_EQ(ShownProtocol(rows_), c.shown) << c.protocol << " / " << c.socket;
  }
}

// Selections 0 to 3 write both rows. 4 and 5 write only the protocol and keep "tcpbind1a" in the
// socket row. Any selection outside 0 to 5 changes neither row.
TEST_F(SerialVocabulary, ProtocolStoresBothRowsOrLeavesTheSocket) {
  const struct {
    int selection;
    const char* protocol;
    const char* socket;
  } cases[] = {
      {0, "passthrough", "rmpbind"},  {1, "passthrough2", "rmpbind"},
      {2, "passthrough", "tcpbind2"}, {3, "passthrough", "tcpbind3"},
      {4, "telnet", "tcpbind1a"},     {5, "lpd", "tcpbind1a"},
      {6, "before", "tcpbind1a"},     {-1, "before", "tcpbind1a"},
  };
  for (const auto& c : cases) {
    Set(PROTOCOL_VAL, "before");
    Set(PASS_SOCK_VAL, "tcpbind1a");
    StoreProtocol(c.selection, rows_);
    EXPECT_EQ(Value(PROTOCOL_VAL), c.protocol) << c.selection;
    EXPECT_EQ(Value(PASS_SOCK_VAL), c.socket) << c.selection;
  }
}

// Each rows entry points at the four line rows in RTS, CTS, DTR, DSR order. Only RTS and DTR
// decide what is shown: RTS set gives 1 even when DTR is also set, DTR alone gives 2, and neither
// gives 0, with exact case. Storing rewrites all four rows as pairs, so yes/no/yes/no comes back
// as yes/yes/no/no. For the i/o lines an unselected pair writes "none" to RTS or DTR and "assert"
// to CTS or DSR.
TEST_F(SerialVocabulary, LinePairsReadRtsThenDtrAndStoreAllFourRows) {
  struct Case {
    const LinePairs& lines;
    std::array<const char*, 4> stored;  // RTS, CTS, DTR, DSR
    int shown;
    std::array<const char*, 4> written;
  };
  const Case cases[] = {
      {hardware_flow_lines, {"yes", "yes", "no", "no"}, 1, {"yes", "yes", "no", "no"}},
      {hardware_flow_lines, {"no", "no", "yes", "yes"}, 2, {"no", "no", "yes", "yes"}},
      {hardware_flow_lines, {"yes", "no", "yes", "no"}, 1, {"yes", "yes", "no", "no"}},
      {hardware_flow_lines, {"no", "yes", "no", "yes"}, 0, {"no", "no", "no", "no"}},
      {hardware_flow_lines, {"YES", "", "on", "x"}, 0, {"no", "no", "no", "no"}},
      {io_control_lines,
       {"passthrough", "x", "none", "x"},
       1,
       {"passthrough", "passthrough", "none", "assert"}},
      {io_control_lines,
       {"assert", "x", "passthrough", "x"},
       2,
       {"none", "assert", "passthrough", "passthrough"}},
      {io_control_lines,
       {"none", "passthrough", "assert", "passthrough"},
       0,
       {"none", "assert", "none", "assert"}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < 4; ++i) Set(*c.lines.rows[i], c.stored[i]);
    const int shown = ShownLinePairs(c.lines, rows_);
    EXPECT_EQ(shown, c.shown) << c.stored[0] << " " << c.stored[2];
    StoreLinePairs(c.lines, shown, rows_);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Value(*c.lines.rows[i]), c.written[i]) << i;
  }
}

// Only the first character counts: '8' shows 1, and anything else, including a leading blank or an
// empty value, shows 0. Storing replaces just that character with '7' or '8' and keeps the rest,
// so "8N1" becomes "7N1" and " 8" becomes "78", while an empty value becomes the digit alone.
TEST_F(SerialVocabulary, DataBitsReadTheFirstCharacterAndReplaceOnlyIt) {
  const struct {
    const char* stored;
    int shown;
    int selection;
    const char* written;
  } cases[] = {
      {"8", 1, 0, "7"}, {"7", 0, 1, "8"}, {"8N1", 1, 0, "7N1"}, {"", 0, 0, "7"},
      {"", 0, 1, "8"},  {"9", 0, 1, "8"}, {" 8", 0, 0, "78"},   {"8 bits", 1, 1, "8 bits"},
  };
  for (const auto& c : cases) {
    Set(DATA_BITS_VAL, c.stored);
    EXPECT_EQ(ShownDataBits(rows_[DATA_BITS_VAL]), c.shown) << c.stored;
    StoreDataBits(c.selection, rows_[DATA_BITS_VAL]);
    EXPECT_EQ(Value(DATA_BITS_VAL), c.written) << c.stored;
  }
}

// A stored word selects its entry only on an exact match. An unmatched word shows either a fixed
// choice or the current one, depending on the list: parity "Odd" keeps the current 1, software
// flow "maybe" and reconnect "ON" give 0 although 1 was current, and telnet "wait" gives 1
// although 0 was current.
TEST_F(SerialVocabulary, PlainChoicesShowTheirWordsAndADefaultOrTheCurrentOtherwise) {
  struct Case {
    const ChoiceWords& words;
    const char* stored;
    int current;
    int shown;
    const char* written;  // the word stored for the selection shown
  };
  const Case cases[] = {
      {parity_words, "none", 2, 0, "none"},
      {parity_words, "even", 0, 1, "even"},
      {parity_words, "odd", 0, 2, "odd"},
      {parity_words, "Odd", 1, 1, "even"},
      {stop_bits_words, "1", 1, 0, "1"},
      {stop_bits_words, "2", 0, 1, "2"},
      {stop_bits_words, "1.5", 1, 1, "2"},
      {software_flow_words, "yes", 0, 1, "yes"},
      {software_flow_words, "no", 1, 0, "no"},
      {software_flow_words, "maybe", 1, 0, "no"},
      {telnet_connect_words, "wait for keystroke", 1, 0, "wait for keystroke"},
      {telnet_connect_words, "command prompt", 0, 1, "command prompt"},
      {telnet_connect_words, "wait", 0, 1, "command prompt"},
      {reconnect_words, "on", 0, 1, "on"},
      {reconnect_words, "off", 1, 0, "off"},
      {reconnect_words, "ON", 1, 0, "off"},
  };
  for (const Case& c : cases) {
    quor_config row;
    Set(row, c.stored);
    const int shown = ShownChoice(c.words, row, c.current);
    EXPECT_EQ(shown, c.shown) << c.stored;
    // Storing the shown selection writes that entry's word, so an unmatched value is replaced on
    // the way back, e.g. "1.5" becomes "2".
    StoreChoice(c.words, shown, row);
    EXPECT_STREQ(row.value.data(), c.written) << c.stored;
  }
}

}  // namespace
