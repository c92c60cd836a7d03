// One configuration read of 20 rows (an open handshake and one data exchange) against a baseline
// that makes the same two datagram round trips with a plain socket and no protocol logic, the
// two in turn, each the median of its rounds. Goal: the read at most 1.2 times the plain round
// trips; the program exits 1 when it is missed.
//
//   scripts/testnet -- build/release/bench/exchange/bench_exchange [rounds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "median.h"
#include "one_device.h"
#include "peer_process.h"
#include "plain_exchange.h"
#include "rmp/config_codec.h"
#include "rmp/device_commands.h"
#include "rmp/discovery.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoal = 1.2;

}  // namespace

int main(int argc, char** argv) {
  bench::RequireTestNetwork();
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
  nlohmann::json devices = nlohmann::json::array();
  devices.push_back({{"rmp_address", "10.0.0.2"}});
  testsupport::PeerProcess peer(nlohmann::json{{"devices", devices}});
  if (!bench::OpenTransportAndListOneDevice()) return 1;

  std::vector<quor_config> rows(20);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].interface = i < 10 ? "uart0" : "lan0";
    rows[i].section = i % 10 < 5 ? "hardware" : "software";
    rows[i].key = "a key of some length";
  }
  quor_request request;
  quor_build_read_request(request, "password", rows);
  const bench::PlainCommand read(QUOR_GetDeviceRMPAddr(0), 16, request.data(), 0);
  bench::PlainExchange plain;

  std::vector<double> command_times, plain_times;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    if (QUOR_ReadConfig(0, "password", rows.data(), static_cast<int>(rows.size())) != 0) return 1;
    command_times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    t0 = Clock::now();
    if (!plain.Run(read)) return 1;
    plain_times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const double command = bench::Median(command_times), baseline = bench::Median(plain_times);
  const double ratio = command / baseline;
  std::printf("configuration read of 20 rows: %.1f us (median of %d)\n", command, rounds);
  std::printf("two plain round trips:         %.1f us\n", baseline);
  std::printf("ratio: %.2f (goal: at most %.1f) %s\n", ratio, kGoal,
              ratio <= kGoal ? "met" : "NOT MET");
  QUOR_CloseCommunication();
  return ratio <= kGoal ? 0 : 1;
}
