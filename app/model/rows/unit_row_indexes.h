// The one-byte indexes through which the pages address the unit rows of a configuration window.
#pragma once

// The 41 indexes that start-up assigns, in unit-table order (BAUD_VAL is 0, GATEWAY_VAL 40).
#define UNIT_ROW_INDEXES(X) \
  X(BAUD_VAL)               \
  X(DATA_BITS_VAL)          \
  X(PARITY_VAL)             \
  X(STOP_BITS_VAL)          \
  X(LINE_LENGTH_VAL)        \
  X(INPUT_TIMEOUT_VAL)      \
  X(DELIMITERS_VAL)         \
  X(PROTOCOL_VAL)           \
  X(FLOW_IN_VAL)            \
  X(FLOW_OUT_VAL)           \
  X(FLOW_RTS_VAL)           \
  X(FLOW_CTS_VAL)           \
  X(FLOW_DTR_VAL)           \
  X(FLOW_DSR_VAL)           \
  X(IO_RTS_VAL)             \
  X(IO_CTS_VAL)             \
  X(IO_DTR_VAL)             \
  X(IO_DSR_VAL)             \
  X(PASS_SOCK_VAL)          \
  X(TELNET_CONN_VAL)        \
  X(TELNET_IP_VAL)          \
  X(TELNET_PORT_VAL)        \
  X(TELNET_RECON_VAL)       \
  X(RMP_SRC_VAL)            \
  X(RMP_SRCFLT_VAL)         \
  X(RMP_DST_VAL)            \
  X(RMP_TRY_VAL)            \
  X(RMP_RETRY_VAL)          \
  X(TCP1A_PORT_VAL)         \
  X(TCP1A_RECON_VAL)        \
  X(TCP1B_IP_VAL)           \
  X(TCP1B_PORT_VAL)         \
  X(TCP1B_RECON_VAL)        \
  X(TCP2_PORT_VAL)          \
  X(TCP2_RECON_VAL)         \
  X(TCP3_IP_VAL)            \
  X(TCP3_PORT_VAL)          \
  X(TCP3_RECON_VAL)         \
  X(IP_VAL)                 \
  X(NETMASK_VAL)            \
  X(GATEWAY_VAL)

#define UNIT_ROW_DECLARE_INDEX(name) extern unsigned char name;
UNIT_ROW_INDEXES(UNIT_ROW_DECLARE_INDEX)
#undef UNIT_ROW_DECLARE_INDEX

// Declared beside the others but never assigned: the unit table has no such rows.
extern unsigned char BROADCAST_VAL;
extern unsigned char ROUTE_VAL;

// Gives the 41 indexes their positions in the unit table; start-up does it before any window.
void AssignUnitRowIndexes();
