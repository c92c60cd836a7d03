// Discovery of a LAN whose devices all answer each poll at once, scanned as the list window
// scans: one clear and three runs, for 1,000, 10,000 and 100,000 devices (or the counts given).
// Goals: every device found in every round, and the time beyond the 1.5 s of closing silences at
// most 1.2 times the peer's own time to send its replies to the three polls, measured in the same
// round: a reader that keeps pace with the replies ends each run half a second after the last
// one. The replies that the kernel dropped because the receive queue was full are counted for
// each round and judged with the devices found: none dropped, or every device found despite the
// drops (the three runs make up for them); a round that lost devices fails, and its time is not
// judged, since the replies it did not read cost it nothing.
//
// Every figure comes from the round it is printed for; nothing is subtracted. A LAN of one
// device is scanned first, in the same run: what its scans take beyond their silences (the
// poll's round trip, waking after each silence) is the noise that any LAN's figure carries. The
// burst ratio is judged only where the burst is at least 5 times that noise, so that the noise
// alone cannot use up the goal's 20 %; below that the ratio is printed as not judged.
//
//   scripts/testnet -- build/release/bench/scan/bench_scan [devices ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "guard.h"
#include "median.h"
#include "peer_lan.h"
#include "peer_process.h"
#include "receive_queue_drops.h"
#include "rmp/discovery.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSilences = 3 * 0.5;
constexpr double kBurstGoal = 1.2;
constexpr double kBurstOverNoise = 5;
constexpr int kRounds = 3;
const int default_lans[] = {1'000, 10'000, 100'000};

struct Round {
  int found = 0;
  double beyond = 0;  // three scans, less their silences
  double burst = 0;   // the peer's time to send its replies to the three polls
  long dropped = 0;   // replies the full receive queue dropped
};

// kRounds rounds of one clear and three scans against a peer of `devices` generated devices.
std::vector<Round> ScanLan(int devices) {
  const testsupport::PeerProcess peer(bench::GeneratedLan(devices));
  std::vector<Round> rounds;
  for (int r = 0; r < kRounds; ++r) {
    Round round;
    round.burst = bench::PeerBurstsDuring(peer, 3, [&] {
      QUOR_ClearScan();
      const long drops_before = bench::ReceiveQueueDrops();
      const auto start = Clock::now();
      for (int run = 0; run < 3; ++run)
        if (QUOR_Scan() != 0) std::fprintf(stderr, "scan %d failed\n", run + 1);
      round.beyond = std::chrono::duration<double>(Clock::now() - start).count() - kSilences;
      round.dropped = bench::ReceiveQueueDrops() - drops_before;
      round.found = QUOR_GetScannedCount();
    });
    rounds.push_back(round);
  }
  QUOR_ClearScan();
  return rounds;
}

// Prints one LAN's figures; whether its goals were met.
bool Report(int devices, const std::vector<Round>& rounds, double noise) {
  std::vector<double> beyond, burst, ratio;
  int fewest_found = devices;
  long dropped = 0;
  std::string dropped_by_round;
  for (const Round& round : rounds) {
    beyond.push_back(round.beyond);
    burst.push_back(round.burst);
    ratio.push_back(round.beyond / round.burst);
    fewest_found = std::min(fewest_found, round.found);
    dropped += round.dropped;
    dropped_by_round += (dropped_by_round.empty() ? "" : ", ") + std::to_string(round.dropped);
  }
  const bool all_found = fewest_found == devices;
  const bool judged = bench::Median(burst) >= kBurstOverNoise * noise;
  const bool fast = !judged || bench::Median(ratio) <= kBurstGoal;
  std::printf("%d devices, median of %d rounds of three scans:\n", devices, kRounds);
  std::printf("  devices found (fewest in a round): %d of %d %s\n", fewest_found, devices,
              all_found ? "met" : "NOT MET (LOST DEVICES)");
  std::printf("  replies dropped by the full receive queue, by round: %s (%s)\n",
              dropped_by_round.c_str(),
              dropped == 0  ? "none dropped"
              : all_found   ? "every device found despite the drops"
                            : "DEVICES LOST");
  std::printf("  beyond the 1.5 s of silences:      %.4f s\n", bench::Median(beyond));
  std::printf("  the peer's burst time:             %.4f s (three polls)\n", bench::Median(burst));
  if (!all_found)
    std::printf("  beyond / burst:                    %.2f, not judged: devices were lost\n",
                bench::Median(ratio));
  else if (judged)
    std::printf("  beyond / burst:                    %.2f (goal: at most %.1f) %s\n",
                bench::Median(ratio), kBurstGoal, fast ? "met" : "NOT MET");
  else
    std::printf("  beyond / burst:                    %.2f, not judged: the burst is under %.0f "
                "times the noise\n",
                bench::Median(ratio), kBurstOverNoise);
  return all_found && fast;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why.empty()) {
    std::fprintf(stderr, "refusing to run: %s\nrun: scripts/testnet -- %s\n", why.c_str(), argv[0]);
    return 2;
  }
  std::vector<int> lans;
  for (int i = 1; i < argc; ++i) lans.push_back(std::atoi(argv[i]));
  if (lans.empty()) lans.assign(std::begin(default_lans), std::end(default_lans));
  if (QUOR_OpenCommunication() != 0) return 1;

  std::vector<double> one_device;
  for (const Round& round : ScanLan(1)) one_device.push_back(round.beyond);
  const double noise = bench::Median(one_device);
  std::printf("noise: a LAN of one device, beyond the 1.5 s of silences: %.4f s\n", noise);
  bool met = true;
  for (const int devices : lans) met = Report(devices, ScanLan(devices), noise) && met;
  QUOR_CloseCommunication();
  std::printf("%s\n", met ? "every goal met" : "NOT MET");
  return met ? 0 : 1;
}
