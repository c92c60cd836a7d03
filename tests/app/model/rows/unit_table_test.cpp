// The template table of the unit rows, addressed through the index globals that start-up assigns.
#include <gtest/gtest.h>

#include <string>

#include "model/rows/unit_row_indexes.h"
#include "model/rows/unit_table.h"

namespace {

// Holds a pointer to the index global rather than its number, so each lookup sees the value
// AssignUnitRowIndexes gave during the test.
struct UnitRowCase {
  const unsigned char* index;
  const char* interface;
  const char* section;
  const char* key;
};

// The first 38 rows belong to "uart0", grouped by section, and the last three to "lan0" under
// "ip". Keys repeat across sections, for example "rts" under both "flow control" and "i/o
// control", and "reopen after shutdown" under telnet and four binds, so a row is told apart only
// by its section and key together.
const UnitRowCase unit_rows[] = {
    {&BAUD_VAL, "uart0", "hardware", "baud"},
    {&DATA_BITS_VAL, "uart0", "hardware", "data bits"},
    {&PARITY_VAL, "uart0", "hardware", "parity"},
    {&STOP_BITS_VAL, "uart0", "hardware", "stop bits"},
    {&LINE_LENGTH_VAL, "uart0", "software", "line length"},
    {&INPUT_TIMEOUT_VAL, "uart0", "software", "input timeout"},
    {&DELIMITERS_VAL, "uart0", "software", "delimiters"},
    {&PROTOCOL_VAL, "uart0", "software", "protocol"},
    {&FLOW_IN_VAL, "uart0", "flow control", "incoming software"},
    {&FLOW_OUT_VAL, "uart0", "flow control", "outgoing software"},
    {&FLOW_RTS_VAL, "uart0", "flow control", "rts"},
    {&FLOW_CTS_VAL, "uart0", "flow control", "cts"},
    {&FLOW_DTR_VAL, "uart0", "flow control", "dtr"},
    {&FLOW_DSR_VAL, "uart0", "flow control", "dsr"},
    {&IO_RTS_VAL, "uart0", "i/o control", "rts"},
    {&IO_CTS_VAL, "uart0", "i/o control", "cts"},
    {&IO_DTR_VAL, "uart0", "i/o control", "dtr"},
    {&IO_DSR_VAL, "uart0", "i/o control", "dsr"},
    {&PASS_SOCK_VAL, "uart0", "passthrough", "socket"},
    {&TELNET_CONN_VAL, "uart0", "telnet", "connect"},
    {&TELNET_IP_VAL, "uart0", "telnet", "ip address"},
    {&TELNET_PORT_VAL, "uart0", "telnet", "tcp port"},
    {&TELNET_RECON_VAL, "uart0", "telnet", "reopen after shutdown"},
    {&RMP_SRC_VAL, "uart0", "rmpbind", "source address"},
    {&RMP_SRCFLT_VAL, "uart0", "rmpbind", "source address filter"},
    {&RMP_DST_VAL, "uart0", "rmpbind", "destination address"},
    {&RMP_TRY_VAL, "uart0", "rmpbind", "transmit try count"},
    {&RMP_RETRY_VAL, "uart0", "rmpbind", "transmit retry interval"},
    {&TCP1A_PORT_VAL, "uart0", "tcpbind1a", "local tcp port"},
    {&TCP1A_RECON_VAL, "uart0", "tcpbind1a", "reopen after shutdown"},
    {&TCP1B_IP_VAL, "uart0", "tcpbind1b", "ip address"},
    {&TCP1B_PORT_VAL, "uart0", "tcpbind1b", "remote tcp port"},
    {&TCP1B_RECON_VAL, "uart0", "tcpbind1b", "reopen after shutdown"},
    {&TCP2_PORT_VAL, "uart0", "tcpbind2", "local tcp port"},
    {&TCP2_RECON_VAL, "uart0", "tcpbind2", "reopen after shutdown"},
    {&TCP3_IP_VAL, "uart0", "tcpbind3", "ip address"},
    {&TCP3_PORT_VAL, "uart0", "tcpbind3", "remote tcp port"},
    {&TCP3_RECON_VAL, "uart0", "tcpbind3", "reopen after shutdown"},
    {&IP_VAL, "lan0", "ip", "ip address"},
    {&NETMASK_VAL, "lan0", "ip", "netmask"},
    {&GATEWAY_VAL, "lan0", "ip", "gateway"},
};

// AssignUnitRowIndexes must run first because empty_config is read through the globals. The size
// check ties this list to kUnitConfigSize, so a row added to the table without a case here fails.
TEST(UnitTable, EachIndexGlobalNamesItsRowWithoutQualifierOrValue) {
  AssignUnitRowIndexes();
  ASSERT_EQ(std::size(unit_rows), std::size_t{kUnitConfigSize});
  for (const UnitRowCase& expected : unit_rows) {
    // Indexes the template with the assigned value; GATEWAY_VAL, for example, is expected to be 40
    // and so to reach the last row, "lan0"/"ip"/"gateway".
    const quor_config& row = empty_config[*expected.index];
    SCOPED_TRACE(expected.key);
    EXPECT_STREQ(row.interface, expected.interface);
    EXPECT_STREQ(row.section, expected.section);
    EXPECT_STREQ(row.key, expected.key);
    EXPECT_STREQ(row.qualifier, "");
  }
}

}  // namespace
