// Start-up of the real program: `quorvel` started as a user starts it, on a LAN of 1 and of
// 10,000 devices that all answer each poll at once, against a small program that shows an empty
// frame, started the same way in the same rounds (same working directory, an empty one, and the
// same environment). Both are measured from the outside: the time from the spawn until the
// display reports their window mapped and then drawn in, and their peak memory from the kernel's
// account once they are ended. Five rounds, each program first in every other one, medians.
// Goals, with 10,000 devices: quorvel's own time, beyond the empty frame, the 1.5 s of scan
// silences and the peer's bursts for its three polls, at most 0.05 times the silences; the memory
// beyond the empty frame at most 1 KiB a listed device. The bursts are the peer's work, not
// quorvel's: their time is printed beside the goal, not judged with it.
//
// The first GTK program on a display maps much more than the ones after it: it chooses the
// display's visuals with the GL library and leaves its choice on the display (a property of the
// root window) for the others. So two empty frames that are not counted go first, and what the
// first had resident beyond the second is printed, as is what the real program has beyond the
// empty frame.
//
//   scripts/with-xvfb --testnet 300 -- build/release/bench/startup/bench_startup [devices ...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alternating_rounds.h"
#include "measured_start.h"
#include "median.h"
#include "peer_lan.h"
#include "peer_process.h"
#include "plain_exchange.h"
#include "screen_watch.h"

namespace {

constexpr int kRounds = 5;
constexpr double kSilences = 3 * 0.5;
constexpr int kJudgedLan = 10'000;
constexpr double kTimeGoal = 0.05;      // of the silences
constexpr double kMemoryGoalKib = 1.0;  // a listed device
const int default_lans[] = {1, kJudgedLan};
// What a GTK program leaves on the display once it has chosen the visuals.
constexpr char kVisualsProperty[] = "GDK_VISUALS";
constexpr int kFilesPrinted = 8;

// One of the two programs and its measured starts.
struct Program {
  const char* path;
  const char* title;
  std::vector<StartMeasure> starts;

  std::vector<double> Seconds(double StartMeasure::*figure) const {
    std::vector<double> values;
    for (const StartMeasure& start : starts) values.push_back(start.*figure);
    return values;
  }
  double MedianKib() const {
    std::vector<double> values;
    for (const StartMeasure& start : starts)
      values.push_back(static_cast<double>(start.peak_rss_kib));
    return bench::Median(values);
  }
};

void PrintProgram(const char* name, const Program& program) {
  std::printf("  %-12s mapped %.3f s, drawn %.3f s after its start; peak memory %.1f MiB\n", name,
              bench::Median(program.Seconds(&StartMeasure::seconds_to_mapped)),
              bench::Median(program.Seconds(&StartMeasure::seconds_to_drawn)),
              program.MedianKib() / 1024);
}

// One LAN's rounds: whether its goals were met, or nullopt when a start failed.
std::optional<bool> MeasureLan(ScreenWatch& screen, const std::filesystem::path& directory,
                               int devices) {
  const testsupport::PeerProcess peer(bench::GeneratedLan(devices));
  Program utility{QUORVEL_BINARY, "  Client Bridge List", {}};
  Program empty{EMPTY_FRAME_BINARY, "empty frame", {}};
  const auto measure = [&](Program& program) {
    const std::optional<StartMeasure> start =
        MeasureStart(screen, program.path, program.title, directory);
    if (!start) return -1.0;
    program.starts.push_back(*start);
    return start->seconds_to_drawn;
  };
  std::vector<double> bursts;
  const auto measure_utility = [&] {
    double seconds = 0;
    bursts.push_back(bench::PeerBurstsDuring(peer, 3, [&] { seconds = measure(utility); }));
    return seconds;
  };
  if (!bench::AlternateRounds(kRounds, measure_utility, [&] { return measure(empty); }))
    return std::nullopt;

  std::vector<double> beyond, beyond_bursts, memory;
  for (int round = 0; round < kRounds; ++round) {
    beyond.push_back(utility.starts[round].seconds_to_drawn - empty.starts[round].seconds_to_drawn -
                     kSilences);
    beyond_bursts.push_back(beyond.back() - bursts[round]);
    memory.push_back(
        static_cast<double>(utility.starts[round].peak_rss_kib - empty.starts[round].peak_rss_kib));
  }
  const double time_ratio = bench::Median(beyond_bursts) / kSilences;
  const double kib_a_device = bench::Median(memory) / devices;
  const bool judged = devices == kJudgedLan;
  const bool fast = time_ratio <= kTimeGoal, lean = kib_a_device <= kMemoryGoalKib;
  const auto verdict = [&](bool met) { return !judged ? "(not judged)" : met ? "met" : "NOT MET"; };
  std::printf("%d devices answering each poll at once; median of %d rounds, each program first "
              "in turn:\n",
              devices, kRounds);
  PrintProgram("quorvel:", utility);
  PrintProgram("empty frame:", empty);
  std::printf("  the peer's bursts for quorvel's three polls: %.3f s\n", bench::Median(bursts));
  std::printf("  beyond the empty frame and the %.1f s of silences (not judged): %.3f s = %.3f x "
              "the silences\n",
              kSilences, bench::Median(beyond), bench::Median(beyond) / kSilences);
  std::printf("  quorvel's own, beyond the peer's bursts as well: %.3f s = %.3f x the silences "
              "(goal: at most %.2f) %s\n",
              bench::Median(beyond_bursts), time_ratio, kTimeGoal, verdict(fast));
  std::printf("  memory beyond the empty frame: %.1f MiB = %.2f KiB a listed device (goal: at "
              "most %.1f) %s\n",
              bench::Median(memory) / 1024, kib_a_device, kMemoryGoalKib, verdict(lean));
  const StartMeasure& last_utility = utility.starts.back();
  const StartMeasure& last_empty = empty.starts.back();
  std::printf("  resident in the last round: anonymous memory %.1f MiB (empty frame %.1f MiB); "
              "files that quorvel maps and the empty frame does not:\n",
              last_utility.resident.at("") / 1024.0, last_empty.resident.at("") / 1024.0);
  PrintFilesBeyond(last_utility.resident, last_empty.resident, kFilesPrinted);
  return !judged || (fast && lean);
}

}  // namespace

int main(int argc, char** argv) {
  bench::RequireTestNetwork();
  ScreenWatch screen;
  if (!screen.failure().empty()) {
    std::fprintf(stderr, "%s\n", screen.failure().c_str());
    return 2;
  }
  std::vector<int> lans;
  for (int i = 1; i < argc; ++i) lans.push_back(std::atoi(argv[i]));
  if (lans.empty()) lans.assign(std::begin(default_lans), std::end(default_lans));
  const testsupport::TemporaryDirectory directory;

  const bool visuals_before = screen.RootHasProperty(kVisualsProperty);
  const std::optional<StartMeasure> first =
      MeasureStart(screen, EMPTY_FRAME_BINARY, "empty frame", directory.path());
  const std::optional<StartMeasure> second =
      MeasureStart(screen, EMPTY_FRAME_BINARY, "empty frame", directory.path());
  if (!first || !second) return 2;
  const bool visuals_after = screen.RootHasProperty(kVisualsProperty);
  std::printf("the first empty frame on this display, not counted: peak memory %.1f MiB, the "
              "next one, not counted either, %.1f MiB; root window property %s before it: %s, "
              "after it: %s; files it mapped that the next did not:\n",
              first->peak_rss_kib / 1024.0, second->peak_rss_kib / 1024.0, kVisualsProperty,
              visuals_before ? "yes" : "no", visuals_after ? "yes" : "no");
  PrintFilesBeyond(first->resident, second->resident, kFilesPrinted);

  int status = 0;
  for (const int devices : lans) {
    const std::optional<bool> met = MeasureLan(screen, directory.path(), devices);
    if (!met) return 2;
    if (!*met) status = 1;
  }
  return status;
}
