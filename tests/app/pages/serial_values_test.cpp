// The serial rows through the controls and back: every row of the vocabulary, values outside it,
// the two rows of the protocol box, the flow and I/O quadruples, the two target tables, and the
// socket page and Telnet fields that follow a shown value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "model/rows/unit_row_indexes.h"
#include "serial_pages_fixture.h"

namespace {

using guitest::TabTitles;
using Rows = std::map<const unsigned char*, std::string>;

// The 38 serial rows, each holding a value its control shows as it is.
Rows InVocabulary() {
  // Each key is the address of a row's index constant, and Put and ExpectRows read the index
  // through it. Each value is one its control shows and stores back unchanged. For example,
  // PROTOCOL_VAL "passthrough" with PASS_SOCK_VAL "tcpbind2" shows protocol entry 2 with the
  // listen-port socket page.
  return {{&BAUD_VAL, "19200"},           {&DATA_BITS_VAL, "8"},
          {&PARITY_VAL, "even"},          {&STOP_BITS_VAL, "2"},
          {&LINE_LENGTH_VAL, "512"},      {&INPUT_TIMEOUT_VAL, "100"},
          {&DELIMITERS_VAL, "0x0d 0x0a"}, {&PROTOCOL_VAL, "passthrough"},
          {&FLOW_IN_VAL, "yes"},          {&FLOW_OUT_VAL, "no"},
          {&FLOW_RTS_VAL, "no"},          {&FLOW_CTS_VAL, "no"},
          {&FLOW_DTR_VAL, "yes"},         {&FLOW_DSR_VAL, "yes"},
          {&IO_RTS_VAL, "passthrough"},   {&IO_CTS_VAL, "passthrough"},
          {&IO_DTR_VAL, "none"},          {&IO_DSR_VAL, "assert"},
          {&PASS_SOCK_VAL, "tcpbind2"},   {&TELNET_CONN_VAL, "wait for keystroke"},
          {&TELNET_IP_VAL, "10.0.0.23"},  {&TELNET_PORT_VAL, "23"},
          {&TELNET_RECON_VAL, "on"},      {&RMP_SRC_VAL, "default"},
          {&RMP_SRCFLT_VAL, "none"},      {&RMP_DST_VAL, "broadcast"},
          {&RMP_TRY_VAL, "infinite"},     {&RMP_RETRY_VAL, "250"},
          {&TCP1A_PORT_VAL, "4001"},      {&TCP1A_RECON_VAL, "off"},
          {&TCP1B_IP_VAL, "10.0.0.9"},    {&TCP1B_PORT_VAL, "4002"},
          {&TCP1B_RECON_VAL, "on"},       {&TCP2_PORT_VAL, "4003"},
          {&TCP2_RECON_VAL, "on"},        {&TCP3_IP_VAL, "10.0.0.7"},
          {&TCP3_PORT_VAL, "4004"},       {&TCP3_RECON_VAL, "off"}};
}

class SerialValuesTest : public guitest::SerialPagesTest {
 protected:
  void SetUp() override {
    SerialPagesTest::SetUp();
    // Every window row and every scratch row starts as "untouched", so a row that a round trip
    // does not write can still be recognised afterwards, such as IP_VAL.
    for (quor_config& row : window_.unit) Set(row, "untouched");
    for (quor_config& row : window_.unit_scratch) Set(row, "untouched");
  }

  void Put(const Rows& rows) {
    // The map key is a pointer, so it is dereferenced to get the row index that SetRow takes.
    for (const auto& [index, value] : rows) SetRow(*index, value);
  }
  // The window's rows shown, then the display stored back into them.
  void RoundTrip() {
    Notebook().ShowConfig(Window());
    // Target 0 stores the display into the window rows; target 1 stores it into the scratch rows
    // instead, as TheScratchTargetLeavesTheWindowRowsAlone shows.
    Notebook().SetConfigFromDisplay(Window(), 0);
  }
  void ExpectRows(const Rows& expected) const {
    for (const auto& [index, value] : expected)
      EXPECT_EQ(Row(*index), value) << "row " << int{*index};
  }
};

TEST_F(SerialValuesTest, EveryRowRoundTripsThroughItsControl) {
  struct Case {
    const char* what;
    Rows stored;
    // Only the rows listed here differ from `stored` after the round trip. An empty map means
    // every stored value comes back as it went in.
    Rows written;  // rows that come back other than stored
  };
  // Each case starts from the vocabulary and overrides a few rows. For example, data bits "9x"
  // comes back "7x": only the first character is replaced and the rest is kept, and an empty row
  // gains "7". "rts/cts wins" turns RTS yes into CTS yes with DTR and DSR no, because only the RTS
  // and DTR rows are read.
  const Case cases[] = {
      {"in vocabulary", {}, {}},
      {"baud outside the rates", {{&BAUD_VAL, "31250 midi"}}, {}},
      {"data bits keep what follows the first character", {{&DATA_BITS_VAL, "8N1"}}, {}},
      {"data bits other than 8 read as 7", {{&DATA_BITS_VAL, "9x"}}, {{&DATA_BITS_VAL, "7x"}}},
      {"empty data bits", {{&DATA_BITS_VAL, ""}}, {{&DATA_BITS_VAL, "7"}}},
      {"parity none and odd", {{&PARITY_VAL, "odd"}}, {}},
      {"stop bits 1", {{&STOP_BITS_VAL, "1"}}, {}},
      {"rmp pipe", {{&PASS_SOCK_VAL, "rmpbind"}}, {}},
      {"tcp pipe writes rmpbind",
       {{&PROTOCOL_VAL, "passthrough2"}, {&PASS_SOCK_VAL, "tcpbind3"}},
       {{&PASS_SOCK_VAL, "rmpbind"}}},
      {"connect port", {{&PASS_SOCK_VAL, "tcpbind3"}}, {}},
      {"telnet leaves the socket", {{&PROTOCOL_VAL, "telnet"}, {&PASS_SOCK_VAL, "odd socket"}}, {}},
      {"lpd leaves the socket", {{&PROTOCOL_VAL, "lpd"}, {&PASS_SOCK_VAL, ""}}, {}},
      {"hardware flow rts/cts wins over dtr/dsr",
       {{&FLOW_RTS_VAL, "yes"}, {&FLOW_CTS_VAL, "no"}, {&FLOW_DTR_VAL, "yes"}},
       {{&FLOW_CTS_VAL, "yes"}, {&FLOW_DTR_VAL, "no"}, {&FLOW_DSR_VAL, "no"}}},
      {"cts and dsr are never read",
       {{&FLOW_RTS_VAL, "no"},
        {&FLOW_CTS_VAL, "yes"},
        {&FLOW_DTR_VAL, "x"},
        {&FLOW_DSR_VAL, "yes"}},
       {{&FLOW_CTS_VAL, "no"}, {&FLOW_DTR_VAL, "no"}, {&FLOW_DSR_VAL, "no"}}},
      {"i/o dtr/dsr",
       {{&IO_RTS_VAL, "assert"}, {&IO_DTR_VAL, "passthrough"}},
       {{&IO_RTS_VAL, "none"}, {&IO_CTS_VAL, "assert"}, {&IO_DSR_VAL, "passthrough"}}},
      {"i/o none",
       {{&IO_RTS_VAL, "Passthrough"}, {&IO_CTS_VAL, "x"}, {&IO_DSR_VAL, "x"}},
       {{&IO_RTS_VAL, "none"}, {&IO_CTS_VAL, "assert"}, {&IO_DSR_VAL, "assert"}}},
      {"software flow outside yes and no",
       {{&FLOW_IN_VAL, "on"}, {&FLOW_OUT_VAL, "yes"}},
       {{&FLOW_IN_VAL, "no"}}},
      {"telnet connect other than wait",
       {{&TELNET_CONN_VAL, "prompt"}},
       {{&TELNET_CONN_VAL, "command prompt"}}},
      {"reconnect words other than on",
       {{&TELNET_RECON_VAL, "ON"},
        {&TCP1A_RECON_VAL, "on"},
        {&TCP2_RECON_VAL, "yes"},
        {&TCP3_RECON_VAL, ""}},
       {{&TELNET_RECON_VAL, "off"}, {&TCP2_RECON_VAL, "off"}, {&TCP3_RECON_VAL, "off"}}},
      {"fields take any text",
       {{&RMP_SRC_VAL, "-12"},
        {&RMP_SRCFLT_VAL, ""},
        {&RMP_DST_VAL, "x y"},
        {&RMP_TRY_VAL, "0"},
        {&RMP_RETRY_VAL, ""},
        {&TCP2_PORT_VAL, "port"},
        {&TCP3_IP_VAL, "1.2.3"},
        {&TCP1B_IP_VAL, "\xc3\xa9t\xc3\xa9"},
        {&LINE_LENGTH_VAL, " 1 "}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rows expected = InVocabulary();
    // The stored values replace the vocabulary values before Put, so the rows hold exactly what
    // the case stores.
    for (const auto& [index, value] : c.stored) expected[index] = value;
    Put(expected);
    // The expectation changes only after Put, so the rows hold the stored text while the check
    // looks for the rewritten text.
    for (const auto& [index, value] : c.written) expected[index] = value;
    RoundTrip();
    ExpectRows(expected);
    // IP_VAL is not a serial row, so the round trip must leave the text SetUp gave it.
    EXPECT_EQ(Row(IP_VAL), "untouched");
  }
}

TEST_F(SerialValuesTest, ALongFieldTextIsStoredAsItsFirst255Characters) {
  // ChangeValue fills the delimiters field directly, with no ShowConfig beforehand. Of its 300
  // characters, the stored row keeps the first 255.
  Controls().delimiters->ChangeValue(std::string(300, 'x'));
  Notebook().SetConfigFromDisplay(Window(), 0);
  EXPECT_EQ(Row(DELIMITERS_VAL), std::string(255, 'x'));
}

TEST_F(SerialValuesTest, OutOfVocabularyValuesKeepOrDefaultTheSelection) {
  Put(InVocabulary());
  Notebook().ShowConfig(Window());
  // After the vocabulary has been shown, these values fall outside what each control offers. Data
  // bits, hardware flow, I/O, software incoming flow and telnet connect go to a fixed entry.
  // Parity, stop bits and the protocol box keep the entry shown before.
  Put({{&DATA_BITS_VAL, "x"},
       {&PARITY_VAL, "mark"},
       {&STOP_BITS_VAL, "1.5"},
       {&PROTOCOL_VAL, "passthrough"},
       {&PASS_SOCK_VAL, "tcpbind1a"},
       {&FLOW_RTS_VAL, "?"},
       {&FLOW_DTR_VAL, "?"},
       {&IO_RTS_VAL, "?"},
       {&IO_DTR_VAL, "?"},
       {&FLOW_IN_VAL, "?"},
       {&TELNET_CONN_VAL, "?"},
       {&TCP2_RECON_VAL, "?"}});
  Notebook().ShowConfig(Window());
  const auto& c = Controls();
  EXPECT_EQ(c.data_bits->GetSelection(), 0);
  EXPECT_EQ(c.parity->GetSelection(), 1);     // "even" as before
  EXPECT_EQ(c.stop_bits->GetSelection(), 1);  // "2 bits" as before
  EXPECT_EQ(c.protocol->GetSelection(), 2);   // "TCP Listen Port" as before
  EXPECT_EQ(Notebook().CurrentSocketPage(), Pages().listen_port);
  EXPECT_EQ(c.hardware_flow->GetSelection(), 0);
  EXPECT_EQ(c.io_control->GetSelection(), 0);
  EXPECT_EQ(c.software_incoming_flow->GetSelection(), 0);
  // An unknown telnet connect word selects entry 1, unlike the other boxes, which fall to entry 0.
  EXPECT_EQ(c.telnet_connect_mode->GetSelection(), 1);
  EXPECT_FALSE(c.listen_reconnect->GetValue());
  Notebook().SetConfigFromDisplay(Window(), 0);
  // The values that came back are the earlier selections ("even", "2", "tcpbind2"), not "mark",
  // "1.5" or "tcpbind1a", so nothing out of vocabulary is written back.
  ExpectRows({{&PARITY_VAL, "even"},
              {&STOP_BITS_VAL, "2"},
              {&PROTOCOL_VAL, "passthrough"},
              {&PASS_SOCK_VAL, "tcpbind2"}});
}

TEST_F(SerialValuesTest, ProtocolPassthroughWithTcpbind1aChangesNothingShown) {
  Put(InVocabulary());
  Put({{&PROTOCOL_VAL, "telnet"}});
  Notebook().ShowConfig(Window());
  Put({{&PROTOCOL_VAL, "passthrough"}, {&PASS_SOCK_VAL, "tcpbind1a"}});
  Notebook().ShowConfig(Window());
  // Entry 4 is the telnet entry shown beforehand. Passthrough with tcpbind1a neither changes the
  // protocol box nor the socket page.
  EXPECT_EQ(Controls().protocol->GetSelection(), 4);
  EXPECT_EQ(Notebook().CurrentSocketPage(), Pages().telnet);
  Notebook().SetConfigFromDisplay(Window(), 0);
  // Telnet is written back while the socket row keeps "tcpbind1a", because storing telnet leaves
  // the socket row as it is.
  ExpectRows({{&PROTOCOL_VAL, "telnet"}, {&PASS_SOCK_VAL, "tcpbind1a"}});
}

TEST_F(SerialValuesTest, ShownValuesSetTheSocketPageAndTheTelnetFields) {
  const auto& c = Controls();
  Put(InVocabulary());
  Put({{&PROTOCOL_VAL, "telnet"}, {&TELNET_CONN_VAL, "command prompt"}});
  Notebook().ShowConfig(Window());
  EXPECT_EQ(TabTitles(Notebook()),
            (std::vector<std::string>{"UART", "Flow Control", "Protocol", "Telnet", "Packets"}));
  // With "command prompt", the telnet address, port and reconnect controls are disabled yet still
  // filled from their rows.
  EXPECT_FALSE(c.telnet_ip->IsEnabled());
  EXPECT_FALSE(c.telnet_port->IsEnabled());
  EXPECT_FALSE(c.telnet_reconnect->IsEnabled());
  EXPECT_EQ(c.telnet_ip->GetValue(), "10.0.0.23");

  Put({{&PROTOCOL_VAL, "lpd"}, {&TELNET_CONN_VAL, "wait for keystroke"}});
  Notebook().ShowConfig(Window());
  EXPECT_EQ(TabTitles(Notebook()),
            (std::vector<std::string>{"UART", "Flow Control", "Protocol", "Packets"}));
  EXPECT_EQ(Notebook().CurrentSocketPage(), nullptr);
  // With "wait for keystroke" the telnet fields are enabled again, even though lpd shows no Telnet
  // tab.
  EXPECT_TRUE(c.telnet_ip->IsEnabled());
  EXPECT_TRUE(c.telnet_port->IsEnabled());
  EXPECT_TRUE(c.telnet_reconnect->IsEnabled());

  Put({{&PROTOCOL_VAL, "passthrough"}, {&PASS_SOCK_VAL, "rmpbind"}});
  Notebook().ShowConfig(Window());
  EXPECT_EQ(Notebook().CurrentSocketPage(), Pages().rmp_pipe);
  // The tab titles are checked after a second showing of the same rows.
  Notebook().ShowConfig(Window());
  EXPECT_EQ(TabTitles(Notebook()),
            (std::vector<std::string>{"UART", "Flow Control", "Protocol", "Rmp Pipe", "Packets"}));
}

TEST_F(SerialValuesTest, TheScratchTargetLeavesTheWindowRowsAlone) {
  Put(InVocabulary());
  Notebook().ShowConfig(Window());
  Controls().baud->ChangeValue("4800");
  // Only the baud box was edited, yet every serial row goes to the scratch target, as the telnet
  // connect and socket checks below show.
  Notebook().SetConfigFromDisplay(Window(), 1);
  EXPECT_EQ(Scratch(BAUD_VAL), "4800");
  EXPECT_EQ(Row(BAUD_VAL), "19200");
  EXPECT_EQ(Scratch(TELNET_CONN_VAL), "wait for keystroke");
  EXPECT_EQ(Scratch(PASS_SOCK_VAL), "tcpbind2");
  // IP_VAL is not a serial row, so it keeps its SetUp text in the scratch rows too.
  EXPECT_EQ(Scratch(IP_VAL), "untouched");
  ExpectRows(InVocabulary());
}

TEST_F(SerialValuesTest, ShowingReadsTheWindowRowsNeverTheScratchRows) {
  Put(InVocabulary());
  // The scratch rows hold different text so that a control filled from them would show "scratch".
  for (quor_config& row : window_.unit_scratch) Set(row, "scratch");
  Notebook().ShowConfig(Window());
  EXPECT_EQ(Controls().baud->GetValue(), "19200");
  EXPECT_EQ(Controls().delimiters->GetValue(), "0x0d 0x0a");
}

TEST_F(SerialValuesTest, EveryRowIsWrittenWhateverIsShownOrEnabled) {
  const auto& c = Controls();
  // Nothing has been shown, so the controls hold whatever they started with. Entry 5 is the lpd
  // protocol, per the expected PROTOCOL_VAL row.
  PickProtocol(5);
  Pick(*c.telnet_connect_mode, 1);
  c.telnet_ip->ChangeValue("10.9.9.9");
  c.listen_port->ChangeValue("777");
  c.pipe_connect_reconnect->SetValue(true);
  Notebook().SetConfigFromDisplay(Window(), 0);
  for (const auto& [index, value] : InVocabulary()) {
    // With lpd selected the socket row is not written, so it alone may stay "untouched".
    if (index == &PASS_SOCK_VAL) continue;  // LPD leaves the socket row
    EXPECT_NE(Row(*index), "untouched") << "row " << int{*index};
  }
  // Every other row is written from the controls as they stand. Data bits replaces only the first
  // character of "untouched", giving "7ntouched". The baud box was never filled, so baud is stored
  // empty. The listen port and pipe-connect reconnect edits land in TCP2_PORT_VAL and
  // TCP1B_RECON_VAL.
  ExpectRows({{&PROTOCOL_VAL, "lpd"},
              {&PASS_SOCK_VAL, "untouched"},
              {&TELNET_CONN_VAL, "command prompt"},
              {&TELNET_IP_VAL, "10.9.9.9"},
              {&TCP2_PORT_VAL, "777"},
              {&TCP1B_RECON_VAL, "on"},
              {&TCP3_RECON_VAL, "off"},
              {&DATA_BITS_VAL, "7ntouched"},
              {&BAUD_VAL, ""}});
  // The network rows (address, netmask and gateway) are never written from the serial pages.
  for (const unsigned char* index : {&IP_VAL, &NETMASK_VAL, &GATEWAY_VAL})
    EXPECT_EQ(Row(*index), "untouched");
}

}  // namespace
