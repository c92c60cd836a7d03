// Start-up benchmark: the time from process start until the device list window shows 1,000
// devices, and the utility's peak memory, each against an empty frame started the same way.
// Goals: start-up within the 1.5 s of scan silences plus 0.3 s; memory within 1.3 times.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

constexpr int kDevices = 1000;
constexpr int kRounds = 3;
// Devices on a LAN do not answer a poll in the same microsecond: their replies are spread over
// this many milliseconds, as they are over the time real devices take to answer.
constexpr int kReplySpreadMs = 10;
constexpr double kStartGoalSeconds = 1.5 + 0.3;
constexpr double kMemoryGoalRatio = 1.3;

// The peer with 1,000 generated devices, in the lan namespace, stopped with the object.
class DevicePeer {
 public:
  explicit DevicePeer(const std::filesystem::path& dir) {
    nlohmann::json devices = {{"devices", nlohmann::json::array()}};
    for (int i = 0; i < kDevices; ++i) {
      const std::string address =
          "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
      char mac[18];
      std::snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", i / 256, i % 256);
      devices["devices"].push_back({{"rmp_address", address},
                                    {"serial", "BENCH" + std::to_string(i)},
                                    {"ip", address},
                                    {"mac", mac},
                                    {"station", "bench " + std::to_string(i)},
                                    {"faults", {{"delay_ms", i % kReplySpreadMs}}}});
    }
    std::ofstream(dir / "devices.json") << devices.dump();
    const std::string ready = (dir / "ready").string();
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
  {
    const DevicePeer peer(dir);
    if (!peer.ready()) {
      std::fprintf(stderr, "the device peer did not start\n");
      status = 1;
    }
    std::vector<double> utility_seconds, empty_seconds, utility_kib, empty_kib;
    for (int round = 0; round < kRounds && status == 0; ++round) {
      const StartMeasure empty = MeasureStart(self, "--empty-frame");
      const StartMeasure utility = MeasureStart(self, "--utility");
      for (const StartMeasure* m : {&empty, &utility}) {
        if (!m->ok) {
          std::fprintf(stderr, "%s\n", m->failure.c_str());
          status = 1;
        }
      }
      if (status != 0) break;
      if (utility.rows != kDevices) {
        std::fprintf(stderr, "the list showed %d devices, not %d\n", utility.rows, kDevices);
        status = 1;
        break;
      }
      empty_seconds.push_back(empty.seconds_to_shown);
      utility_seconds.push_back(utility.seconds_to_shown);
      empty_kib.push_back(static_cast<double>(empty.peak_rss_kib));
      utility_kib.push_back(static_cast<double>(utility.peak_rss_kib));
    }
    if (status == 0) {
      const double start = Median(utility_seconds), baseline = Median(empty_seconds);
      const double ratio = Median(utility_kib) / Median(empty_kib);
      std::printf("%d devices answering each poll within %d ms; median of %d starts\n", kDevices,
                  kReplySpreadMs, kRounds);
      std::printf("start-up to the list window with %d devices: %.3f s (empty frame %.3f s), "
                  "goal <= %.1f s: %s\n",
                  kDevices, start, baseline, kStartGoalSeconds,
                  start <= kStartGoalSeconds ? "met" : "NOT met");
      std::printf("peak memory: %.1f MiB (empty frame %.1f MiB), ratio %.2f, goal <= %.1f: %s\n",
                  Median(utility_kib) / 1024, Median(empty_kib) / 1024, ratio, kMemoryGoalRatio,
                  ratio <= kMemoryGoalRatio ? "met" : "NOT met");
    }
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
