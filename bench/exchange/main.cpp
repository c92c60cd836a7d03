// One configuration read of 20 rows (an open handshake and one data exchange) against a baseline
// that makes the same two datagram round trips with a plain socket and no protocol logic.
//
//   scripts/testnet -- build/release/bench/exchange/bench_exchange [rounds]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config_codec.h"
#include "device_commands.h"
#include "discovery.h"
#include "guard.h"
#include "peer_process.h"
#include "rmp_packet.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The two round trips of one command, with packets built once in advance and any reply taken.
class PlainExchange {
 public:
  PlainExchange(std::uint32_t device, std::span<const std::uint8_t> request) {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(RMP_PORT + 1);
    bind(fd_, reinterpret_cast<sockaddr*>(&any), sizeof any);
    to_.sin_family = AF_INET;
    to_.sin_port = htons(RMP_PORT);
    to_.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    rmp_build_open_request(open_, {device, 0x46120002, 0}, 16);
    rmp_build_data_packet(data_, {device, 0x46120002, 1}, 16, request);
  }
  ~PlainExchange() { close(fd_); }

  bool Run() { return RoundTrip(open_) && RoundTrip(data_); }

 private:
  bool RoundTrip(std::span<const std::uint8_t> packet) {
    sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) return false;
      const ssize_t n = recv(fd_, buffer_.data(), buffer_.size(), 0);
      if (n > 0 && static_cast<std::size_t>(n) != packet.size()) return true;  // not our own echo
    }
  }

  int fd_ = -1;
  sockaddr_in to_{};
  std::array<std::uint8_t, RMP_OPEN_REQUEST_SIZE> open_{};
  std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> data_{};
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer_{};
};

}  // namespace

int main(int argc, char** argv) {
  const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why.empty()) {
    std::fprintf(stderr, "refusing to run: %s\n", why.c_str());
    return 2;
  }
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
  if (QUOR_OpenCommunication() != 0) return 1;
  nlohmann::json devices = nlohmann::json::array();
  devices.push_back({{"rmp_address", "10.0.0.2"}});
  testsupport::PeerProcess peer(nlohmann::json{{"devices", devices}});
  QUOR_ClearScan();
  QUOR_Scan();
  if (QUOR_GetScannedCount() != 1) return 1;

  std::vector<quor_config> rows(20);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].interface = i < 10 ? "uart0" : "lan0";
    rows[i].section = i % 10 < 5 ? "hardware" : "software";
    rows[i].key = "a key of some length";
  }
  quor_request request;
  quor_build_read_request(request, "password", rows);
  PlainExchange plain(QUOR_GetDeviceRMPAddr(0), request.data());

  std::vector<double> command_times, plain_times;
  for (int i = 0; i < rounds; ++i) {
    auto t0 = Clock::now();
    if (QUOR_ReadConfig(0, "password", rows.data(), static_cast<int>(rows.size())) != 0) return 1;
    command_times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    t0 = Clock::now();
    if (!plain.Run()) return 1;
    plain_times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  const double command = Median(command_times), baseline = Median(plain_times);
  std::printf("configuration read of 20 rows: %.1f us (median of %d)\n", command, rounds);
  std::printf("two plain round trips:         %.1f us\n", baseline);
  std::printf("ratio: %.2f (goal: at most 1.2) %s\n", command / baseline, command / baseline <= 1.2 ? "met" : "NOT MET");
  QUOR_CloseCommunication();
  return 0;
}
