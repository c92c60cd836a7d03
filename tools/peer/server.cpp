// The receive-answer loop. Every datagram is journaled before any reply to it leaves, so a test
// that has seen a reply finds the request in the journal.
#include "peer/server.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <utility>

namespace peer {
namespace {

// Bursts of queued datagrams are read this many batches at a time before due replies get a turn.
constexpr int kBatchesPerWakeUp = 8;

timespec Until(Clock::time_point due) {
  const auto wait = std::max(Clock::duration::zero(), due - Clock::now());
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
  return {static_cast<std::time_t>(seconds.count()),
          static_cast<long>(
              std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count())};
}

}  // namespace

Server::Server(Responder responder, Journal journal, ImageKeeper images, UdpSocket socket,
               StopSignals signals)
    : responder_(std::move(responder)),
      journal_(std::move(journal)),
      images_(std::move(images)),
      socket_(std::move(socket)),
      signals_(std::move(signals)),
      start_(Clock::now()) {}

double Server::SecondsSinceStart(Clock::time_point when) const {
  return std::chrono::duration<double>(when - start_).count();
}

void Server::AnnounceReady() {
  journal_.Write({{"event", "ready"},
                  {"t", SecondsSinceStart(Clock::now())},
                  {"devices", responder_.DeviceCount()}});
}

bool Server::Run() {
  while (true) {
    pollfd fds[2] = {{signals_.fd(), POLLIN, 0}, {socket_.fd(), POLLIN, 0}};
    const std::optional<Clock::time_point> due = timers_.NextDue();
    const timespec wait = due ? Until(*due) : timespec{};
    if (ppoll(fds, 2, due ? &wait : nullptr, nullptr) < 0 && errno != EINTR) {
      std::fprintf(stderr, "rmp-peer: ppoll: %s\n", std::strerror(errno));
      return false;
    }
    if (fds[0].revents & POLLIN) {
      journal_.Write({{"event", "stop"}, {"t", SecondsSinceStart(Clock::now())}});
      return true;
    }
    // An error pending on the socket is read (and so cleared) by the receive, which reports it.
    if (fds[1].revents & (POLLIN | POLLERR)) {
      for (int round = 0; round < kBatchesPerWakeUp; ++round) {
        const std::vector<Datagram> batch = socket_.ReceiveBatch();
        for (const Datagram& datagram : batch) OnDatagram(datagram);
        if (batch.size() < UdpSocket::kReceiveBatch) break;  // the queue was empty just now
      }
    }
    SendDue();
  }
}

void Server::OnDatagram(const Datagram& datagram) {
  const Clock::time_point received = Clock::now();
  const DecodedPacket packet = Decode(datagram.bytes);
  Response response = responder_.Handle(packet, received);
  journal_.Write(
      DatagramLine(SecondsSinceStart(received), AddressText(datagram.from), packet, response));
  KeepImages(response.images, received);

  StartJunkStreams(response.streams, datagram.from, received);

  std::vector<Outgoing> now;
  std::size_t answering_now = 0;
  for (Reply& reply : response.replies) {
    std::vector<Outgoing> outgoing;
    outgoing.reserve(reply.datagrams.size());
    for (std::vector<std::uint8_t>& bytes : reply.datagrams)
      outgoing.push_back({datagram.from, std::move(bytes)});
    if (reply.delay.count() > 0) {
      std::optional<nlohmann::json> note;
      if (reply.late_command)
        note = nlohmann::json{{"event", "late_reply"},
                              {"device", reply.device},
                              {"command", *reply.late_command}};
      timers_.Add(received + reply.delay, std::move(outgoing), std::move(note));
      continue;
    }
    ++answering_now;
    std::move(outgoing.begin(), outgoing.end(), std::back_inserter(now));
  }
  if (now.empty()) return;
  socket_.SendAll(now);
  if (Classify(packet) == PacketKind::poll) {
    journal_.Write({{"event", "poll_burst"},
                    {"t", SecondsSinceStart(received)},
                    {"devices", answering_now},
                    {"datagrams", now.size()},
                    {"seconds", std::chrono::duration<double>(Clock::now() - received).count()}});
  }
}

// Written before the reply that finished them leaves, so a test that has the reply finds the file.
void Server::KeepImages(const std::vector<KeptImage>& images, Clock::time_point received) {
  for (const KeptImage& image : images) {
    std::string error;
    const std::optional<std::filesystem::path> path = images_.Keep(image, error);
    if (!error.empty()) std::fprintf(stderr, "rmp-peer: %s\n", error.c_str());
    journal_.Write(ImageLine(SecondsSinceStart(received), image, path));
  }
}

void Server::StartJunkStreams(std::vector<JunkStreamStart>& streams, const sockaddr_in& to,
                              Clock::time_point received) {
  for (JunkStreamStart& stream : streams) {
    journal_.Write({{"event", "junk_stream"},
                    {"t", SecondsSinceStart(received)},
                    {"device", stream.device},
                    {"to", AddressText(to)},
                    {"every_ms", stream.every.count()}});
    timers_.AddRepeating(received + stream.every, stream.every, {{to, std::move(stream.datagram)}});
  }
}

// A held-back reply's line is written as it leaves, so a test that reads it knows the reply is
// on its way.
void Server::SendDue() {
  ReplyTimers::Due due = timers_.TakeDue(Clock::now());
  for (nlohmann::json& note : due.notes) {
    note["t"] = SecondsSinceStart(Clock::now());
    journal_.Write(note);
  }
  if (!due.datagrams.empty()) socket_.SendAll(due.datagrams);
}

}  // namespace peer
