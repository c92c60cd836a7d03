// The unit-row index globals after start-up has assigned them.
#include <gtest/gtest.h>

#include "model/rows/unit_row_indexes.h"

namespace {

// The name is carried only for failure messages, since a pointer alone would not say which global
// failed.
struct IndexCase {
  const char* name;
  // Points at the global itself rather than copying its value, because the values are only
  // assigned when AssignUnitRowIndexes runs inside the test.
  const unsigned char* global;
  int expected;
};

// Index n names the n-th of the 41 unit rows, 0 to 40, in the order of the template table; moving
// or adding a global means changing this list and the rows list in unit_table_test together.
const IndexCase unit_row_indexes[] = {
    {"BAUD_VAL", &BAUD_VAL, 0},
    {"DATA_BITS_VAL", &DATA_BITS_VAL, 1},
    {"PARITY_VAL", &PARITY_VAL, 2},
    {"STOP_BITS_VAL", &STOP_BITS_VAL, 3},
    {"LINE_LENGTH_VAL", &LINE_LENGTH_VAL, 4},
    {"INPUT_TIMEOUT_VAL", &INPUT_TIMEOUT_VAL, 5},
    {"DELIMITERS_VAL", &DELIMITERS_VAL, 6},
    {"PROTOCOL_VAL", &PROTOCOL_VAL, 7},
    {"FLOW_IN_VAL", &FLOW_IN_VAL, 8},
    {"FLOW_OUT_VAL", &FLOW_OUT_VAL, 9},
    {"FLOW_RTS_VAL", &FLOW_RTS_VAL, 10},
    {"FLOW_CTS_VAL", &FLOW_CTS_VAL, 11},
    {"FLOW_DTR_VAL", &FLOW_DTR_VAL, 12},
    {"FLOW_DSR_VAL", &FLOW_DSR_VAL, 13},
    {"IO_RTS_VAL", &IO_RTS_VAL, 14},
    {"IO_CTS_VAL", &IO_CTS_VAL, 15},
    {"IO_DTR_VAL", &IO_DTR_VAL, 16},
    {"IO_DSR_VAL", &IO_DSR_VAL, 17},
    {"PASS_SOCK_VAL", &PASS_SOCK_VAL, 18},
    {"TELNET_CONN_VAL", &TELNET_CONN_VAL, 19},
    {"TELNET_IP_VAL", &TELNET_IP_VAL, 20},
    {"TELNET_PORT_VAL", &TELNET_PORT_VAL, 21},
    {"TELNET_RECON_VAL", &TELNET_RECON_VAL, 22},
    {"RMP_SRC_VAL", &RMP_SRC_VAL, 23},
    {"RMP_SRCFLT_VAL", &RMP_SRCFLT_VAL, 24},
    {"RMP_DST_VAL", &RMP_DST_VAL, 25},
    {"RMP_TRY_VAL", &RMP_TRY_VAL, 26},
    {"RMP_RETRY_VAL", &RMP_RETRY_VAL, 27},
    {"TCP1A_PORT_VAL", &TCP1A_PORT_VAL, 28},
    {"TCP1A_RECON_VAL", &TCP1A_RECON_VAL, 29},
    {"TCP1B_IP_VAL", &TCP1B_IP_VAL, 30},
    {"TCP1B_PORT_VAL", &TCP1B_PORT_VAL, 31},
    {"TCP1B_RECON_VAL", &TCP1B_RECON_VAL, 32},
    {"TCP2_PORT_VAL", &TCP2_PORT_VAL, 33},
    {"TCP2_RECON_VAL", &TCP2_RECON_VAL, 34},
    {"TCP3_IP_VAL", &TCP3_IP_VAL, 35},
    {"TCP3_PORT_VAL", &TCP3_PORT_VAL, 36},
    {"TCP3_RECON_VAL", &TCP3_RECON_VAL, 37},
    {"IP_VAL", &IP_VAL, 38},
    {"NETMASK_VAL", &NETMASK_VAL, 39},
    {"GATEWAY_VAL", &GATEWAY_VAL, 40},
};

// BROADCAST_VAL and ROUTE_VAL are set beforehand to values that no unit row index takes, so the
// test can tell that the assignment leaves them alone. The size assert keeps the list from quietly
// losing a case.
TEST(ConfigArrayIndexes, NameTheFortyOneUnitRowsInTableOrder) {
  BROADCAST_VAL = 0xEE;
  ROUTE_VAL = 0xEF;
  AssignUnitRowIndexes();
  ASSERT_EQ(std::size(unit_row_indexes), 41u);
  for (const IndexCase& index : unit_row_indexes)
    EXPECT_EQ(*index.global, index.expected) << index.name;
  EXPECT_EQ(BROADCAST_VAL, 0xEE) << "stays unassigned";
  EXPECT_EQ(ROUTE_VAL, 0xEF) << "stays unassigned";
}

}  // namespace
