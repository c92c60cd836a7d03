// The real program's scan at start-up on a large LAN: `quorvel` started three times on LANs of
// 10,000 and 100,000 devices (or the counts given) that all answer each poll at once, as a person
// starts it, and the rows its device list was given, read by a preloaded reporter in front of the
// list control's SetItemCount. Goal: every device listed in every start, with the replies that
// the program's socket dropped because its receive queue was full printed and judged with them:
// none dropped, or every device listed despite the drops.
//
//   scripts/with-xvfb --testnet 900 -- build/release/bench/start_scan/bench_start_scan [devices ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "guard.h"
#include "peer_lan.h"
#include "peer_process.h"
#include "receive_queue_drops.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kStarts = 3;
const int default_lans[] = {10'000, 100'000};
// The scan's own bound of 30 s for its three runs, and room for a start on a busy machine.
constexpr auto kListPatience = 90s;
constexpr auto kStopGrace = 10s;

struct Start {
  int rows = -1;  // -1: the list was never filled
  long dropped = 0;
  double seconds = 0;  // from the spawn to the filled list
  std::size_t polls = 0;
};

// The first row count the list was given, once the reporter has written it.
std::optional<int> ReportedRows(const std::filesystem::path& report) {
  std::ifstream file(report);
  std::string word;
  int rows = 0;
  if (file >> word >> rows && word == "rows") return rows;
  return std::nullopt;
}

Start StartProgram(const testsupport::PeerProcess& peer, const std::filesystem::path& dir) {
  const std::filesystem::path report = dir / "rows";
  std::filesystem::remove(report);
  const std::size_t polls_before = peer.Received("poll").size();
  Start start;
  const auto spawned = Clock::now();
  // In a directory of its own, so that no branding file or logo of the build tree is used.
  testsupport::ChildProcess program({"env", "-C", dir.string(), "LD_PRELOAD=" LIST_ROWS_REPORTER,
                                     "QUORVEL_ROWS_REPORT=" + report.string(), QUORVEL_BINARY});
  for (std::optional<int> rows; Clock::now() - spawned < kListPatience;
       std::this_thread::sleep_for(10ms)) {
    if ((rows = ReportedRows(report))) {
      start.seconds = std::chrono::duration<double>(Clock::now() - spawned).count();
      start.rows = *rows;
      break;
    }
    if (program.Poll() >= 0) break;
  }
  // The socket is the program's and lives as long as it does.
  start.dropped = bench::ReceiveQueueDrops();
  program.Stop(kStopGrace);
  start.polls = peer.Received("poll").size() - polls_before;
  return start;
}

template <typename Field>
std::string ByStart(const std::vector<Start>& starts, Field field) {
  std::string text;
  for (const Start& start : starts) text += (text.empty() ? "" : ", ") + field(start);
  return text;
}

// Prints one LAN's figures; whether its goal was met.
bool Report(int devices, const std::vector<Start>& starts) {
  const bool all_listed =
      std::ranges::all_of(starts, [&](const Start& start) { return start.rows == devices; });
  long dropped = 0;
  for (const Start& start : starts) dropped += start.dropped;
  std::printf("%d devices answering each poll at once, %d starts of quorvel:\n", devices, kStarts);
  std::printf("  rows listed, by start: %s %s\n",
              ByStart(starts, [](const Start& s) { return std::to_string(s.rows); }).c_str(),
              all_listed ? "met" : "NOT MET (LOST DEVICES)");
  std::printf("  replies dropped by the full receive queue, by start: %s (%s)\n",
              ByStart(starts, [](const Start& s) { return std::to_string(s.dropped); }).c_str(),
              dropped == 0  ? "none dropped"
              : all_listed  ? "every device listed despite the drops"
                            : "DEVICES LOST");
  std::printf("  polls sent, by start: %s\n",
              ByStart(starts, [](const Start& s) { return std::to_string(s.polls); }).c_str());
  std::printf("  from the start to the filled list, by start: %s s\n",
              ByStart(starts, [](const Start& s) {
                char text[16];
                std::snprintf(text, sizeof text, "%.2f", s.seconds);
                return std::string(text);
              }).c_str());
  return all_listed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why.empty() || std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "refusing to run: %s\nrun: scripts/with-xvfb --testnet 900 -- %s\n",
                 why.empty() ? "no display" : why.c_str(), argv[0]);
    return 2;
  }
  std::vector<int> lans;
  for (int i = 1; i < argc; ++i) lans.push_back(std::atoi(argv[i]));
  if (lans.empty()) lans.assign(std::begin(default_lans), std::end(default_lans));
  const testsupport::TemporaryDirectory dir;
  bool met = true;
  for (const int devices : lans) {
    const testsupport::PeerProcess peer(bench::GeneratedLan(devices));
    std::vector<Start> starts;
    for (int i = 0; i < kStarts; ++i) starts.push_back(StartProgram(peer, dir.path()));
    met = Report(devices, starts) && met;
  }
  std::printf("%s\n", met ? "every goal met" : "NOT MET");
  return met ? 0 : 1;
}
