// The generated LAN and the peer's bursts, from its journal.
#include "peer_lan.h"

#include <chrono>
#include <vector>

#include "peer_process.h"

namespace bench {

nlohmann::json GeneratedLan(int devices) {
  // The explicit device list is empty, so every device comes from the generate entry.
  return {{"devices", nlohmann::json::array()},
          {"generate",
           {{"count", devices}, {"base", {{"rmp_address", "10.1.0.0"}, {"ip", "10.2.0.0"}}}}}};
}

double PeerBurstsDuring(const testsupport::PeerProcess& peer, int polls,
                        const std::function<void()>& scan) {
  // Bursts already in the journal are counted first so that only those caused by `scan` are
  // summed.
  const std::size_t before = peer.Events("poll_burst").size();
  scan();
  const std::size_t expected = before + static_cast<std::size_t>(polls);
  // If the 5 s pass first, whatever bursts arrived are summed, so the result can cover fewer than
  // `polls`.
  peer.WaitFor([&](const auto&) { return peer.Events("poll_burst").size() >= expected; },
               std::chrono::seconds(5));
  const std::vector<nlohmann::json> bursts = peer.Events("poll_burst");
  double seconds = 0;
  // A burst without "seconds" adds 0.
  for (std::size_t i = before; i < bursts.size(); ++i) seconds += bursts[i].value("seconds", 0.0);
  return seconds;
}

}  // namespace bench
