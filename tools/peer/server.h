// The peer's one loop: receive datagrams, journal them, let the devices answer, send the answers
// now or when their delay is up, keep the firmware they received, until a stop signal arrives.
#pragma once

#include <string>

#include "peer/image_keeper.h"
#include "peer/journal.h"
#include "peer/reply_timers.h"
#include "peer/responder.h"
#include "peer/stop_signals.h"
#include "peer/udp_socket.h"

namespace peer {

class Server {
 public:
  Server(Responder responder, Journal journal, ImageKeeper images, UdpSocket socket,
         StopSignals signals);

  // Returns when a stop signal arrived (true) or waiting failed (false, said on standard error).
  bool Run();

  // For the journal's start line, once the socket is bound.
  void AnnounceReady();

 private:
  void OnDatagram(const Datagram& datagram);
  void SendDue();
  void StartJunkStreams(std::vector<JunkStreamStart>& streams, const sockaddr_in& to,
                        Clock::time_point received);
  void KeepImages(const std::vector<KeptImage>& images, Clock::time_point received);
  double SecondsSinceStart(Clock::time_point when) const;

  Responder responder_;
  Journal journal_;
  ImageKeeper images_;
  UdpSocket socket_;
  StopSignals signals_;
  ReplyTimers timers_;
  Clock::time_point start_;
};

}  // namespace peer
