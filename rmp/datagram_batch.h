// Datagrams read from a socket many at a time (recvmmsg) and handed out one at a time. A large
// LAN answers a poll with a burst of replies; one system call per reply left the reader behind
// the burst and the receive queue overflowed.
#pragma once

#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "rmp/rmp_packet.h"

class datagram_batch {
 public:
  static constexpr std::size_t capacity = 64;

  datagram_batch();
  // The headers point into the batch itself.
  datagram_batch(const datagram_batch&) = delete;
  datagram_batch& operator=(const datagram_batch&) = delete;

  // Reads what `socket` has queued, up to `capacity` datagrams, each cut to RMP_RECEIVE_SIZE
  // bytes, in place of whatever the batch held: recvmmsg's result with `flags` (the count read,
  // or -1 and errno, the batch then empty).
  int receive(int socket, int flags);
  // Datagrams read and not yet handed out.
  std::size_t queued() const { return count_ - next_; }
  // Hands out the oldest datagram queued, copied into `buffer`: its byte count, 0 for an empty
  // datagram. Only while one is queued.
  std::size_t take(std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer);
  // Drops what is queued.
  void clear() { next_ = count_ = 0; }

 private:
  std::array<std::array<std::uint8_t, RMP_RECEIVE_SIZE>, capacity> datagrams_{};
  std::array<iovec, capacity> vectors_{};
  std::array<mmsghdr, capacity> headers_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
};
