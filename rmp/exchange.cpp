// The common exchange of the device commands.
#include "rmp/exchange.h"

#include <algorithm>
#include <cstring>

#include "rmp/discovery.h"
#include "rmp/rmpadmin.h"

// The status depends on the rule and on how many bytes came. Under status_one, a 3-byte reply
// starting with 1 gives 1, and one starting with 0 gives 0. Under status_or_data, only a 1-byte
// reply passes its byte on as the status.
std::uint8_t quor_reply_status(reply_rule rule, int n, std::span<const std::uint8_t> reply) {
  if (n < 0) return QUOR_EXCHANGE_FAILED;
  // When nothing arrived or the span is empty, first is 0, so reply[0] is never read past what was
  // received.
  const std::uint8_t first = n > 0 && !reply.empty() ? reply[0] : 0;
  switch (rule) {
    case reply_rule::status_or_data:
      return n == 1 ? first : 0;
    case reply_rule::status_byte:
      return first;
    case reply_rule::status_one:
      if (n == 1) return first;
      return n >= 2 && first == 1 ? 1 : 0;
    case reply_rule::zero_nine:
      // An empty reply carries no signal bytes at all: reported as no signal.
      return n == 0 || first == 0 ? QUOR_NO_SIGNAL : 0;
  }
  // Reached only for a rule value outside the four enumerators.
  return QUOR_EXCHANGE_FAILED;
}

quor_request& quor_request::text(const char* text) {
  if (text != nullptr)
    writer_.raw(std::span(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text)));
  // The terminator is written even for a null text, so each text field takes at least one byte.
  writer_.u8(0);
  return *this;
}

std::uint8_t quor_exchange(int index, const quor_command& command, const quor_request& request,
                           std::span<std::uint8_t> reply, int& n) {
  // Set before anything else, so a refused request still reports failure through n.
  n = -1;
  if (!request.fits()) return QUOR_REQUEST_TOO_LONG;
  // Receives at most the command's reply size. A 100-byte reply with a reply_size of 20 takes only
  // 20 bytes.
  const std::span<std::uint8_t> window = reply.first(std::min(reply.size(), command.reply_size));
  n = RMP_SendCommand(QUOR_GetDeviceRMPAddr(index), command.code, request.data(), command.timeout_us,
                      window);
  return quor_reply_status(command.rule, n, window);
}
