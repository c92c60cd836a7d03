// The unit rows: where each setting of the serial port and the IP interface lives on a device.
#include "model/rows/unit_table.h"

#include "model/rows/unit_row_indexes.h"

namespace {

#define UNIT_ROW_COUNT(name) +1
static_assert(0 UNIT_ROW_INDEXES(UNIT_ROW_COUNT) == kUnitConfigSize,
              "one unit row per index global");
#undef UNIT_ROW_COUNT

constexpr quor_config Serial(const char* section, const char* key) {
  return {.interface = "uart0", .section = section, .qualifier = "", .key = key, .value = {}};
}

constexpr quor_config Lan(const char* key) {
  return {.interface = "lan0", .section = "ip", .qualifier = "", .key = key, .value = {}};
}

}  // namespace

// Positions are those that InitConfigArrayIndexes gives the index globals named on the right.
quor_config empty_config[kUnitConfigSize] = {
    Serial("hardware", "baud"),                       // BAUD_VAL
    Serial("hardware", "data bits"),                  // DATA_BITS_VAL
    Serial("hardware", "parity"),                     // PARITY_VAL
    Serial("hardware", "stop bits"),                  // STOP_BITS_VAL
    Serial("software", "line length"),                // LINE_LENGTH_VAL
    Serial("software", "input timeout"),              // INPUT_TIMEOUT_VAL
    Serial("software", "delimiters"),                 // DELIMITERS_VAL
    Serial("software", "protocol"),                   // PROTOCOL_VAL
    Serial("flow control", "incoming software"),      // FLOW_IN_VAL
    Serial("flow control", "outgoing software"),      // FLOW_OUT_VAL
    Serial("flow control", "rts"),                    // FLOW_RTS_VAL
    Serial("flow control", "cts"),                    // FLOW_CTS_VAL
    Serial("flow control", "dtr"),                    // FLOW_DTR_VAL
    Serial("flow control", "dsr"),                    // FLOW_DSR_VAL
    Serial("i/o control", "rts"),                     // IO_RTS_VAL
    Serial("i/o control", "cts"),                     // IO_CTS_VAL
    Serial("i/o control", "dtr"),                     // IO_DTR_VAL
    Serial("i/o control", "dsr"),                     // IO_DSR_VAL
    Serial("passthrough", "socket"),                  // PASS_SOCK_VAL
    Serial("telnet", "connect"),                      // TELNET_CONN_VAL
    Serial("telnet", "ip address"),                   // TELNET_IP_VAL
    Serial("telnet", "tcp port"),                     // TELNET_PORT_VAL
    Serial("telnet", "reopen after shutdown"),        // TELNET_RECON_VAL
    Serial("rmpbind", "source address"),              // RMP_SRC_VAL
    Serial("rmpbind", "source address filter"),       // RMP_SRCFLT_VAL
    Serial("rmpbind", "destination address"),         // RMP_DST_VAL
    Serial("rmpbind", "transmit try count"),          // RMP_TRY_VAL
    Serial("rmpbind", "transmit retry interval"),     // RMP_RETRY_VAL
    Serial("tcpbind1a", "local tcp port"),            // TCP1A_PORT_VAL
    Serial("tcpbind1a", "reopen after shutdown"),     // TCP1A_RECON_VAL
    Serial("tcpbind1b", "ip address"),                // TCP1B_IP_VAL
    Serial("tcpbind1b", "remote tcp port"),           // TCP1B_PORT_VAL
    Serial("tcpbind1b", "reopen after shutdown"),     // TCP1B_RECON_VAL
    Serial("tcpbind2", "local tcp port"),             // TCP2_PORT_VAL
    Serial("tcpbind2", "reopen after shutdown"),      // TCP2_RECON_VAL
    Serial("tcpbind3", "ip address"),                 // TCP3_IP_VAL
    Serial("tcpbind3", "remote tcp port"),            // TCP3_PORT_VAL
    Serial("tcpbind3", "reopen after shutdown"),      // TCP3_RECON_VAL
    Lan("ip address"),                                // IP_VAL
    Lan("netmask"),                                   // NETMASK_VAL
    Lan("gateway"),                                   // GATEWAY_VAL
};
