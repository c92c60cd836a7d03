// One recvmmsg call fills the batch; the datagrams then leave it in the order they came.
#include "rmp/datagram_batch.h"

#include <algorithm>

datagram_batch::datagram_batch() {
  for (std::size_t i = 0; i < capacity; ++i) {
    vectors_[i] = {datagrams_[i].data(), datagrams_[i].size()};
    headers_[i].msg_hdr.msg_iov = &vectors_[i];
    headers_[i].msg_hdr.msg_iovlen = 1;
  }
}

int datagram_batch::receive(int socket, int flags) {
  clear();
  const int got = recvmmsg(socket, headers_.data(), capacity, flags, nullptr);
  if (got > 0) count_ = static_cast<std::size_t>(got);
  return got;
}

std::size_t datagram_batch::take(std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer) {
  const std::size_t at = next_++;
  // recvmmsg gives the bytes it kept of a longer datagram, as recvfrom does.
  const std::size_t length = std::min<std::size_t>(headers_[at].msg_len, RMP_RECEIVE_SIZE);
  std::copy_n(datagrams_[at].begin(), length, buffer.begin());
  return length;
}
