// Socket set-up and batched receive and send with recvmmsg and sendmmsg.
#include "peer/udp_socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace peer {
namespace {

// Each of the kReceiveBatch slots in buffers_ is this size, so the receive buffer is 16 × 65,536
// bytes (1 MiB), and no datagram is cut short by its slot.
constexpr std::size_t kMaxDatagram = 65'536;  // any UDP payload fits whole
// SendAll splits longer lists: 2,500 datagrams go out as batches of 1,024, 1,024 and 452.
constexpr std::size_t kSendBatch = 1'024;     // the kernel's limit per sendmmsg
// Asked for in each direction.
constexpr int kBufferBytes = 8 * 1024 * 1024;

std::string SystemError(const char* call) {
  return std::string(call) + ": " + std::strerror(errno);
}

// Open tries `forced` first when it is nonzero and falls back to `option` when that fails.
struct SocketOption {
  const char* name;  // as reported when it fails
  int option;
  int forced;  // the variant that passes the system-wide limit (root only), or 0
  int value;
};

// Applied in this order; the first option that cannot be set ends Open with its name in `error`.
constexpr SocketOption kOptions[] = {
    {"setsockopt(SO_BROADCAST)", SO_BROADCAST, 0, 1},
    {"setsockopt(SO_REUSEADDR)", SO_REUSEADDR, 0, 1},
    {"setsockopt(SO_SNDBUF)", SO_SNDBUF, SO_SNDBUFFORCE, kBufferBytes},
    {"setsockopt(SO_RCVBUF)", SO_RCVBUF, SO_RCVBUFFORCE, kBufferBytes},
};

bool SetOption(int fd, int option, int value) {
  return setsockopt(fd, SOL_SOCKET, option, &value, sizeof value) == 0;
}

}  // namespace

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
}

bool UdpSocket::Open(std::uint16_t port, UdpSocket& socket, std::string& error) {
  UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (!fd.valid()) {
    error = SystemError("socket");
    return false;
  }
  for (const SocketOption& step : kOptions) {
    // The short-circuit means the plain option is set only when there is no forced variant or the
    // forced call was refused, as it is for a process without the privilege.
    const bool set = (step.forced != 0 && SetOption(fd.get(), step.forced, step.value)) ||
                     SetOption(fd.get(), step.option, step.value);
    if (!set) {
      error = SystemError(step.name);
      return false;
    }
  }
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_port = htons(port);
  // Any local address, so broadcasts and datagrams to any of the machine's addresses arrive here.
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(fd.get(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
    error = SystemError("bind");
    return false;
  }
  socket.fd_ = std::move(fd);
  // Allocated only once the socket is bound; ReceiveBatch reads into these slots and depends on
  // them existing.
  socket.buffers_.assign(kReceiveBatch * kMaxDatagram, 0);
  return true;
}

std::vector<Datagram> UdpSocket::ReceiveBatch() {
  // Rebuilt on every call, so each msg_namelen starts at the full sockaddr_in size.
  std::array<mmsghdr, kReceiveBatch> headers{};
  std::array<iovec, kReceiveBatch> vectors{};
  std::array<sockaddr_in, kReceiveBatch> senders{};
  for (std::size_t i = 0; i < kReceiveBatch; ++i) {
    vectors[i] = {buffers_.data() + i * kMaxDatagram, kMaxDatagram};
    headers[i].msg_hdr.msg_iov = &vectors[i];
    headers[i].msg_hdr.msg_iovlen = 1;
    headers[i].msg_hdr.msg_name = &senders[i];
    headers[i].msg_hdr.msg_namelen = sizeof senders[i];
  }
  // MSG_DONTWAIT returns at once with whatever is queued, which lets a count below kReceiveBatch
  // tell the caller that the queue is empty.
  const int count = recvmmsg(fd_.get(), headers.data(), kReceiveBatch, MSG_DONTWAIT, nullptr);
  if (count < 0) {
    // Nothing queued or an interrupted call is silent; any other error is reported, and the result
    // is empty either way.
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      std::fprintf(stderr, "rmp-peer: %s\n", SystemError("recvmmsg").c_str());
    return {};
  }
  std::vector<Datagram> datagrams(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < datagrams.size(); ++i)
    datagrams[i] = {senders[i], std::span<const std::uint8_t>(buffers_.data() + i * kMaxDatagram,
                                                              headers[i].msg_len)};
  return datagrams;
}

void UdpSocket::SendAll(std::span<const Outgoing> datagrams) {
  std::vector<mmsghdr> headers;
  std::vector<iovec> vectors;
  while (!datagrams.empty()) {
    const std::size_t batch = std::min(datagrams.size(), kSendBatch);
    headers.assign(batch, {});
    vectors.assign(batch, {});
    for (std::size_t i = 0; i < batch; ++i) {
      // sendmmsg takes non-const pointers but only reads through them.
      vectors[i] = {const_cast<std::uint8_t*>(datagrams[i].bytes.data()),
                    datagrams[i].bytes.size()};
      headers[i].msg_hdr.msg_iov = &vectors[i];
      headers[i].msg_hdr.msg_iovlen = 1;
      headers[i].msg_hdr.msg_name = const_cast<sockaddr_in*>(&datagrams[i].to);
      headers[i].msg_hdr.msg_namelen = sizeof datagrams[i].to;
    }
    // sendmmsg may send only part of the batch; the rest is sent again from the first unsent
    // datagram.
    const int sent = sendmmsg(fd_.get(), headers.data(), static_cast<unsigned>(batch), 0);
    if (sent > 0) {
      datagrams = datagrams.subspan(static_cast<std::size_t>(sent));
      continue;
    }
    // An interrupted call retries the same batch without skipping anything.
    if (sent < 0 && errno == EINTR) continue;
    // The first datagram of the batch failed: report it, skip it and go on after it.
    std::fprintf(stderr, "rmp-peer: %s\n", SystemError("sendmmsg").c_str());
    datagrams = datagrams.subspan(1);
  }
}

}  // namespace peer
