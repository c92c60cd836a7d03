// Discovery of 1,000 devices that all answer each poll at once, scanned as the list window scans:
// one clear and three runs. Prints the devices found, the wall time, the time beyond the 1.5 s of
// closing silences, and the peer's own time to send its bursts, which that time is held against.
// A LAN of one device is scanned first: what its scans take beyond their silences is the fixed
// cost of a poll's round trip and of waking after each silence, which no device count changes.
//
//   scripts/testnet -- build/release/bench/scan/bench_scan [devices]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "discovery.h"
#include "guard.h"
#include "peer_process.h"

namespace {

struct ScanResult {
  int found = 0;
  double wall = 0;   // three scans
  double burst = 0;  // the peer's time to send its replies to the three polls
};

ScanResult ScanLan(int devices) {
  testsupport::PeerProcess peer(
      {{"devices", nlohmann::json::array()},
       {"generate", {{"count", devices}, {"base", {{"rmp_address", "10.1.0.0"}, {"ip", "10.2.0.0"}}}}}});
  ScanResult result;
  QUOR_ClearScan();
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < 3; ++run)
    if (QUOR_Scan() != 0) std::fprintf(stderr, "scan %d failed\n", run + 1);
  result.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.found = QUOR_GetScannedCount();
  peer.WaitFor([&](const auto&) { return peer.Events("poll_burst").size() >= 3; }, std::chrono::seconds(2));
  for (const auto& event : peer.Events("poll_burst")) result.burst += event.value("seconds", 0.0);
  QUOR_ClearScan();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why.empty()) {
    std::fprintf(stderr, "refusing to run: %s\n", why.c_str());
    return 2;
  }
  const int devices = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (QUOR_OpenCommunication() != 0) return 1;
  const ScanResult fixed = ScanLan(1);
  const ScanResult lan = ScanLan(devices);
  QUOR_CloseCommunication();

  const double fixed_cost = fixed.wall - 1.5;
  const double beyond = lan.wall - 1.5;
  const double own = beyond - fixed_cost;
  std::printf("devices found:                 %d of %d%s\n", lan.found, devices,
              lan.found == devices ? "" : "  (LOST DEVICES)");
  std::printf("wall time, three scans:        %.4f s\n", lan.wall);
  std::printf("beyond the 1.5 s of silences:  %.4f s\n", beyond);
  std::printf("  of which fixed (1 device):   %.4f s\n", fixed_cost);
  std::printf("  of which the replies:        %.4f s\n", own);
  std::printf("peer's burst time:             %.4f s (three polls)\n", lan.burst);
  std::printf("goal: all found, and the replies' time within 10%% of the burst time: %s\n",
              lan.found == devices && own <= lan.burst * 1.1 ? "met" : "NOT MET");
  return lan.found == devices ? 0 : 1;
}
