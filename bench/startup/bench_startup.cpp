// Start-up benchmark: the time from process start until the device list window shows all the
// devices of a LAN of 1, 1,000 and 10,000, and the utility's peak memory, each against an empty
// frame started the same way in the same round. Goals: start-up at most 0.3 s beyond the empty
// frame plus the 1.5 s of scan silences, for every LAN; peak memory at most 1.3 times the empty
// frame's with 10,000 devices.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/init.h>

#include "guard.h"
#include "measured_start.h"
#include "probe_apps.h"

namespace {

const int lans[] = {1, 1'000, 10'000};
constexpr int kMemoryGoalLan = 10'000;
constexpr int kRounds = 3;
// Devices on a LAN do not answer a poll in the same microsecond: their replies are spread over
// this many milliseconds, as they are over the time real devices take to answer.
constexpr int kReplySpreadMs = 10;
constexpr double kSilences = 3 * 0.5;
constexpr double kStartGoalSeconds = 0.3;
constexpr double kMemoryGoalRatio = 1.3;

// The peer with `count` devices, in the lan namespace, stopped with the object.
class DevicePeer {
 public:
  DevicePeer(const std::filesystem::path& dir, int count) {
    nlohmann::json devices = {{"devices", nlohmann::json::array()}};
    for (int i = 0; i < count; ++i) {
      const std::string address =
          "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
      char mac[24];
      std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", i / 256 % 256, i % 256);
      devices["devices"].push_back({{"rmp_address", address},
                                    {"serial", "BENCH" + std::to_string(i)},
                                    {"ip", address},
                                    {"mac", mac},
                                    {"station", "bench " + std::to_string(i)},
                                    {"faults", {{"delay_ms", i % kReplySpreadMs}}}});
    }
    std::ofstream(dir / "devices.json") << devices.dump();
    const std::string ready = (dir / "ready").string();
    std::filesystem::remove(ready);
    const char* lan = std::getenv("RMP_TESTNET_LAN_NS");
    pid_ = fork();
    if (pid_ == 0) {
      execlp("ip", "ip", "netns", "exec", lan, RMP_PEER_PATH, "--devices",
             (dir / "devices.json").c_str(), "--ready", ready.c_str(), nullptr);
      _exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ready_ = std::filesystem::exists(ready);
  }
  ~DevicePeer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int RunProbe(int argc, char** argv, wxApp* probe) {
  wxApp::SetInstance(probe);
  return wxEntry(argc, argv);
}

// One LAN's rounds; whether its goals were met, or nullopt when a start failed.
std::optional<bool> MeasureLan(const std::string& self, const std::filesystem::path& dir,
                               int devices) {
  const DevicePeer peer(dir, devices);
  if (!peer.ready()) {
    std::fprintf(stderr, "the device peer did not start\n");
    return std::nullopt;
  }
  std::vector<double> beyond, utility_seconds, empty_seconds, memory_ratio, utility_kib, empty_kib;
  for (int round = 0; round < kRounds; ++round) {
    const StartMeasure empty = MeasureStart(self, "--empty-frame");
    const StartMeasure utility = MeasureStart(self, "--utility");
    for (const StartMeasure* m : {&empty, &utility}) {
      if (!m->ok) {
        std::fprintf(stderr, "%s\n", m->failure.c_str());
        return std::nullopt;
      }
    }
    if (utility.rows != devices) {
      std::fprintf(stderr, "the list showed %d devices, not %d\n", utility.rows, devices);
      return std::nullopt;
    }
    beyond.push_back(utility.seconds_to_shown - empty.seconds_to_shown - kSilences);
    utility_seconds.push_back(utility.seconds_to_shown);
    empty_seconds.push_back(empty.seconds_to_shown);
    memory_ratio.push_back(static_cast<double>(utility.peak_rss_kib) /
                           static_cast<double>(empty.peak_rss_kib));
    utility_kib.push_back(static_cast<double>(utility.peak_rss_kib));
    empty_kib.push_back(static_cast<double>(empty.peak_rss_kib));
  }
  const double start = Median(beyond), ratio = Median(memory_ratio);
  const bool fast = start <= kStartGoalSeconds;
  const bool lean = devices != kMemoryGoalLan || ratio <= kMemoryGoalRatio;
  std::printf("%d devices answering each poll within %d ms; median of %d rounds:\n", devices,
              kReplySpreadMs, kRounds);
  std::printf("  start-up to the complete list:  %.3f s (empty frame %.3f s)\n",
              Median(utility_seconds), Median(empty_seconds));
  std::printf("  beyond the empty frame and the %.1f s of silences: %.3f s (goal: at most %.1f s) "
              "%s\n",
              kSilences, start, kStartGoalSeconds, fast ? "met" : "NOT MET");
  std::printf("  peak memory: %.1f MiB (empty frame %.1f MiB), ratio %.2f", Median(utility_kib) / 1024,
              Median(empty_kib) / 1024, ratio);
  if (devices == kMemoryGoalLan)
    std::printf(" (goal: at most %.1f) %s", kMemoryGoalRatio, lean ? "met" : "NOT MET");
  std::printf("\n");
  return fast && lean;
}

int Drive(const std::string& self) {
  const std::string why_not = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why_not.empty()) {
    std::fprintf(stderr,
                 "refusing to run: %s\nrun: scripts/with-xvfb --testnet 300 -- %s\n",
                 why_not.c_str(), self.c_str());
    return 2;
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  int status = 0;
  for (const int devices : lans) {
    const std::optional<bool> met = MeasureLan(self, dir, devices);
    if (!met) {
      status = 2;
      break;
    }
    if (!*met) status = 1;
  }
  std::filesystem::remove_all(dir);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string role = argc > 1 ? argv[1] : "";
  if (role == "--utility") return RunProbe(argc, argv, NewUtilityProbe());
  if (role == "--empty-frame") return RunProbe(argc, argv, NewEmptyFrameProbe());
  return Drive(std::filesystem::canonical("/proc/self/exe").string());
}
