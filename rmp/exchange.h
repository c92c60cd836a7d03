// What every device command shares: the request buffer, the command's code, reply size, time-out
// and reply rule, and the mapping of the reply to an 8-bit status.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/byte_order.h"

inline constexpr std::size_t QUOR_REQUEST_SIZE = 1408;
// Returned, without sending anything, for a request that does not fit the request buffer.
inline constexpr std::uint8_t QUOR_REQUEST_TOO_LONG = 131;
inline constexpr std::uint8_t QUOR_NO_SIGNAL = 9;

enum class reply_rule {
  status_or_data,  // a one-byte reply is a status; anything else is data
  status_byte,     // the first byte is the status
  status_one,      // a one-byte reply is a status; a longer one is an error only when it starts with 1
  zero_nine,       // a first byte 0 means no signal (9); anything else is data
};

struct quor_command {
  std::uint8_t code;
  std::size_t reply_size;
  std::uint32_t timeout_us;
  reply_rule rule;
};

// The status for `n` reply bytes (negative: the exchange failed) under `rule`.
std::uint8_t quor_reply_status(reply_rule rule, int n, std::span<const std::uint8_t> reply);

// The request data of one command, built in one 1408-byte buffer that refuses to overflow.
class quor_request {
 public:
  quor_request() : writer_(buffer_) {}
  quor_request(const quor_request&) = delete;
  quor_request& operator=(const quor_request&) = delete;

  // The characters of `text` and one NUL; a null text is sent like an empty one.
  quor_request& text(const char* text);
  quor_request& byte(std::uint8_t b) {
    writer_.u8(b);
    return *this;
  }
  quor_request& nuls(std::size_t count) {
    writer_.zeros(count);
    return *this;
  }
  quor_request& raw(std::span<const std::uint8_t> data) {
    writer_.raw(data);
    return *this;
  }

  bool fits() const { return writer_.ok(); }
  std::span<const std::uint8_t> data() const { return std::span(buffer_).first(writer_.size()); }

 private:
  std::array<std::uint8_t, QUOR_REQUEST_SIZE> buffer_{};
  bytes::Writer writer_;
};

// One exchange with the device at `index`: sends the request (or refuses one that did not fit),
// receives into `reply` (at most the command's reply size) and maps the result by the command's
// rule. `n` receives the reply byte count, negative when the exchange failed.
std::uint8_t quor_exchange(int index, const quor_command& command, const quor_request& request,
                           std::span<std::uint8_t> reply, int& n);
