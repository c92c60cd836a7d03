// The transport's module state and its operations. Every call blocks for its waits; there is
// one socket per process and no locking, as everything runs on the GUI thread.
#include "rmp/rmpadmin.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "rmp/datagram_batch.h"
#include "rmp/socket_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOpenTries = 150;
constexpr long kOpenWaitUs = 100'000;
constexpr int kReceiveRounds = 10;
// A gathering receive's pause when nothing is queued: a burst of 100,000 replies takes some
// 0.3 s or more, so a pause lets a few hundred gather.
constexpr long kGatherUs = 1'000;
// Every device on the segment answers a poll at once, and the queue must hold what the reader has
// not yet taken of the burst. A reply takes some 830 bytes of the queue, its own 160 and what
// the kernel keeps with it; the kernel doubles what is asked, so this holds some 160,000 replies
// (100,000 devices is the largest LAN the benchmarks scan). Only what is queued is charged.
constexpr int kReceiveQueueBytes = 64 * 1024 * 1024;
// More datagrams than the receive queue can hold (each takes some 800 bytes of it, however
// short), so that a flood cannot keep a command from starting.
constexpr int kMaxDiscarded = 1 << 18;

int rmp_socket = -1;
// What the last read took from the socket's queue and no receive has handed out yet: still queued.
datagram_batch read_ahead;
sockaddr_in destination{};
std::uint32_t rmp_serial = 0;
std::uint32_t rmp_source_address = 0;
// The receive's wait for the socket: the system's own unless a test put its own in place.
SocketWait system_wait;
SocketWait* socket_wait = &system_wait;

sockaddr_in AnyAddress() {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(RMP_PORT);
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  return a;
}

int CloseAndFail(int status) {
  close(rmp_socket);
  rmp_socket = -1;
  return status;
}

// The first address the host's name resolves to, top bit cleared; none when the name does not
// resolve or resolves to 0.0.0.0.
std::optional<std::uint32_t> rmp_get_own_address() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return std::nullopt;
  const hostent* host = gethostbyname(name);
  if (host == nullptr || host->h_addrtype != AF_INET || host->h_length != 4 ||
      host->h_addr_list[0] == nullptr)
    return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(host->h_addr_list[0]);
  const std::uint32_t address = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
  if (address == 0) return std::nullopt;
  return address & 0x7FFFFFFF;
}

rmp_addressing NextAddressing(std::uint32_t device) { return {device, rmp_source_address, rmp_serial++}; }

int Send(std::span<const std::uint8_t> packet) {
  const ssize_t sent = sendto(rmp_socket, packet.data(), packet.size(), 0,
                              reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
  if (sent < 0) {
    std::perror("sendto");
    return -1;
  }
  return 0;
}

int rmp_send_open_request(std::uint32_t device, std::uint8_t command) {
  std::array<std::uint8_t, RMP_OPEN_REQUEST_SIZE> packet;
  rmp_build_open_request(packet, NextAddressing(device), command);
  return Send(packet);
}

int rmp_send_data(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> packet;
  if (!rmp_build_data_packet(packet, NextAddressing(device), command, data)) return -1;
  return Send(packet);
}

enum class try_end { taken, silence, receive_error, cut_off };

// The wait of a try, up to `wait_us`, but never past the exchange's end; 0 once that has come.
long WaitWithin(long wait_us, Clock::time_point exchange_end) {
  const auto left =
      std::chrono::duration_cast<std::chrono::microseconds>(exchange_end - Clock::now());
  return std::clamp<long>(static_cast<long>(left.count()), 0, wait_us);
}

// Where an exchange's tries are cut off. Every try hears its own broadcast request come back, and
// on a busy LAN other datagrams too, so the checks leave every silence rule its full course:
// - a try, once it has lasted what all tries of its phase cost in silence (tries times the
//   wait), which no device that answers comes near;
// - the whole exchange, open and data phases together, once it has lasted what its two phases
//   cost in silence: no host that answers just before each cut-off, or pauses just long enough
//   to end each try, makes an exchange slower than a device that acknowledges and then falls
//   silent. Tries that run slow on a busy machine stay well inside it.
// A try cut off ends its phase as the last try's silence would end it.
class rmp_cut_offs {
 public:
  rmp_cut_offs(std::uint32_t tries, long wait_us, Clock::time_point exchange_end)
      : give_up_(GiveUp(tries, wait_us)), exchange_end_(exchange_end) {}

  static Clock::duration GiveUp(std::uint32_t tries, long wait_us) {
    return std::chrono::microseconds(static_cast<std::int64_t>(tries) * wait_us);
  }

  // For a try that starts now.
  Clock::time_point next_try() const { return std::min(Clock::now() + give_up_, exchange_end_); }
  Clock::time_point exchange_end() const { return exchange_end_; }
  bool exchange_over() const { return Clock::now() >= exchange_end_; }

 private:
  Clock::duration give_up_;
  Clock::time_point exchange_end_;
};

// One try's wait for its answer: receives until `take` accepts a datagram, a wait of `wait_us`
// passes in silence or a receive fails. Every datagram that is not the answer starts a fresh
// wait, as the protocol has it; so that a host that keeps sending cannot hold the try open for
// ever, the try is cut off when such a datagram comes after the try's cut-off, or when the
// exchange's end comes.
template <typename Take>
try_end rmp_await_answer(long wait_us, const rmp_cut_offs& cut_offs,
                         std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer, Take take) {
  const Clock::time_point cut_off = cut_offs.next_try();
  for (;;) {
    const long wait = WaitWithin(wait_us, cut_offs.exchange_end());
    if (wait == 0) return try_end::cut_off;
    const int n = RMP_Receive(wait, buffer);
    if (n == 0) return cut_offs.exchange_over() ? try_end::cut_off : try_end::silence;
    if (n < 0) return try_end::receive_error;
    if (take(std::span<const std::uint8_t>(buffer).first(static_cast<std::size_t>(n))))
      return try_end::taken;
    if (Clock::now() >= cut_off) return try_end::cut_off;
  }
}

// 0 on success, -1 when the device refused, never answered or a send failed.
int rmp_open_phase(std::uint32_t device, std::uint8_t command, Clock::time_point exchange_end) {
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  const rmp_cut_offs cut_offs(kOpenTries, kOpenWaitUs, exchange_end);
  for (int attempt = 0; attempt < kOpenTries && !cut_offs.exchange_over(); ++attempt) {
    if (rmp_send_open_request(device, command) != 0) return -1;
    rmp_ack answer = rmp_ack::not_an_ack;
    const try_end end = rmp_await_answer(kOpenWaitUs, cut_offs, buffer, [&](auto received) {
      answer = rmp_match_open_ack(received, device);
      return answer != rmp_ack::not_an_ack;
    });
    switch (end) {
      case try_end::taken:
        return answer == rmp_ack::accepted ? 0 : -1;
      case try_end::silence:
      case try_end::receive_error:
        continue;  // next try
      case try_end::cut_off:
        return -1;
    }
  }
  return -1;
}

int rmp_data_phase(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> request,
                   std::uint32_t timeout_us, std::span<std::uint8_t> reply,
                   Clock::time_point exchange_end) {
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  const std::uint32_t tries = rmp_data_tries(timeout_us);
  const long wait_us = static_cast<long>(timeout_us);
  const rmp_cut_offs cut_offs(tries, wait_us, exchange_end);
  for (std::uint32_t attempt = 0; attempt < tries && !cut_offs.exchange_over(); ++attempt) {
    if (rmp_send_data(device, command, request) != 0) return -1;
    std::optional<std::size_t> got;
    const try_end end = rmp_await_answer(wait_us, cut_offs, buffer, [&](auto received) {
      got = rmp_match_data_reply(received, device, reply);
      return got.has_value();
    });
    switch (end) {
      case try_end::taken:
        return static_cast<int>(*got);
      case try_end::silence:
        continue;  // next try
      case try_end::receive_error:
      case try_end::cut_off:
        return -1;
    }
  }
  return -1;
}

// Nothing ties a reply to its request (its serial number is not examined), so a reply that came
// too late for an earlier exchange, or anything else already waiting, would pass for this one's:
// what is queued before the open request, read from the socket or not, is dropped without
// waiting for more.
void rmp_discard_queued() {
  read_ahead.clear();
  for (int dropped = 0; dropped < kMaxDiscarded;) {
    const int got = read_ahead.receive(rmp_socket, MSG_DONTWAIT);
    read_ahead.clear();
    if (got <= 0) return;
    dropped += got;
  }
}

bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Lets datagrams gather in the socket's queue for `pause_us`; returns how long that took, in
// microseconds. A signal that cuts the pause short only shortens it.
long Pause(long pause_us) {
  const Clock::time_point start = Clock::now();
  const timespec pause{pause_us / 1'000'000, (pause_us % 1'000'000) * 1000};
  nanosleep(&pause, nullptr);
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

// Waits up to `wait_us` for the socket to be readable: above 0 when it is, 0 when the time is
// up, negative when the wait failed (its message written). The message keeps the name that
// users of this tool know, "select", though the wait is SocketWait's ppoll.
int WaitReadable(long wait_us) {
  const timespec wait{wait_us / 1'000'000, (wait_us % 1'000'000) * 1000};
  const int ready = socket_wait->Readable(rmp_socket, wait);
  if (ready < 0) std::perror("select");
  return ready;
}

// A datagram already queued is taken without waiting first, and the socket's queue is read many
// datagrams at a time: a scan drains a burst of replies, and a wait and a read for each would
// leave it behind the burst. Each datagram handed out, and each failed read, is one of the
// rounds. With `gather_us`, a round that finds nothing queued first pauses that long, within
// its time-out, before it waits on the socket.
int rmp_receive(long timeout_us, long gather_us, std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer) {
  int last = 0;
  for (int round = 0; round < kReceiveRounds; ++round) {
    if (read_ahead.queued() == 0) {
      long wait_us = timeout_us;
      int got = read_ahead.receive(rmp_socket, MSG_DONTWAIT);
      if (got < 0 && WouldBlock() && gather_us > 0 && gather_us < wait_us) {
        wait_us = std::max(0L, wait_us - Pause(gather_us));
        got = read_ahead.receive(rmp_socket, MSG_DONTWAIT);
      }
      if (got < 0 && WouldBlock()) {
        const int ready = WaitReadable(wait_us);
        if (ready <= 0) return ready;
        // The first datagram is there; the rest of the batch is whatever came with it.
        got = read_ahead.receive(rmp_socket, MSG_WAITFORONE);
      }
      if (got < 0) {
        const int error = errno;
        std::perror("recvfrom");
        last = got;
        // Without an open socket every round would fail alike; one message tells it.
        if (error == EBADF) return last;
        continue;
      }
    }
    last = static_cast<int>(read_ahead.take(buffer));
    if (last > 0) return last;
    std::fputs("recvfrom: zero length read\n", stderr);
  }
  return last;
}

}  // namespace

int RMP_OpenCommunication() {
  RMP_CloseCommunication();  // a second open must not leave the first socket behind
  destination = AnyAddress();
  // Close-on-exec: a launched viewer must not keep port 20035 open after the utility ends.
  rmp_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (rmp_socket < 0) {
    std::perror("socket");
    rmp_socket = -1;
    return -2;
  }
  const int on = 1;
  if (setsockopt(rmp_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
    std::perror("setsockopt(SO_BROADCAST)");
    return CloseAndFail(-2);
  }
  // Forcing the size needs CAP_NET_ADMIN; without it the request is capped by net.core.rmem_max.
  // Neither is a set-up failure: a smaller queue still works on a smaller LAN.
  if (setsockopt(rmp_socket, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveQueueBytes, sizeof kReceiveQueueBytes) != 0)
    setsockopt(rmp_socket, SOL_SOCKET, SO_RCVBUF, &kReceiveQueueBytes, sizeof kReceiveQueueBytes);
  const sockaddr_in bind_address = AnyAddress();
  if (bind(rmp_socket, reinterpret_cast<const sockaddr*>(&bind_address), sizeof bind_address) != 0) {
    std::perror("bind");
    return CloseAndFail(-2);
  }
  const std::optional<std::uint32_t> own = rmp_get_own_address();
  if (!own) return CloseAndFail(-1);
  rmp_source_address = *own;
  destination.sin_addr.s_addr = htonl(INADDR_BROADCAST);
  return 0;
}

int RMP_CloseCommunication() {
  if (rmp_socket >= 0) close(rmp_socket);
  rmp_socket = -1;
  read_ahead.clear();
  return 0;
}

int RMP_Receive(long timeout_us, std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer) {
  return rmp_receive(timeout_us, 0, buffer);
}

int RMP_ReceiveGathered(long timeout_us, std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer) {
  return rmp_receive(timeout_us, kGatherUs, buffer);
}

SocketWait& RMP_ReplaceSocketWait(SocketWait& wait) {
  return *std::exchange(socket_wait, &wait);
}

int RMP_SendPoll() {
  std::array<std::uint8_t, RMP_POLL_SIZE> poll;
  rmp_build_poll(poll, NextAddressing(RMP_POLL_DESTINATION));
  return Send(poll);
}

int RMP_SendCommand(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> request,
                    std::uint32_t timeout_us, std::span<std::uint8_t> reply) {
  // A wait outside the range would divide by zero or never try; refuse it like an oversized request.
  if (request.size() > RMP_MAX_REQUEST_DATA || timeout_us == 0 || timeout_us > 15'000'000) return -1;
  rmp_discard_queued();
  const Clock::time_point exchange_end =
      Clock::now() + rmp_cut_offs::GiveUp(kOpenTries, kOpenWaitUs) +
      rmp_cut_offs::GiveUp(rmp_data_tries(timeout_us), static_cast<long>(timeout_us));
  if (rmp_open_phase(device, command, exchange_end) != 0) return -1;
  return rmp_data_phase(device, command, request, timeout_us, reply, exchange_end);
}
