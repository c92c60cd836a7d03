// A Scan click in the device list window with 10,000 and with 100,000 devices listed: how long
// the window is busy, from the click until its handler has returned and every event it left
// pending (the redraw of the list) has been dispatched. Judged against the 1.5 s of silences
// that the three discovery runs wait whatever the LAN: at most 1.15 times them with 10,000
// devices, 1.5 times with 100,000. Printed beside it, from the same run: the library's own three
// runs over the same LAN, and the peer's time to send its replies to the click's three polls,
// which no reader can beat.
//
//   scripts/with-xvfb --testnet 300 -- build/release/bench/rescan/bench_rescan [devices ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/button.h>
#include <wx/listctrl.h>

#include "discovery.h"
#include "gui_bench.h"
#include "list_frame.h"
#include "peer_process.h"
#include "quorvel_app.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSilences = 3 * 0.5;
constexpr int kClicks = 3;

struct Goal {
  int devices;
  double ratio;  // of the silences
};
const Goal goals[] = {{10'000, 1.15}, {100'000, 1.5}};

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double GoalFor(int devices) {
  for (const Goal& goal : goals)
    if (goal.devices == devices) return goal.ratio;
  return 0;
}

// The seconds of the peer's bursts after the first `before` of them.
double BurstsSince(const testsupport::PeerProcess& peer, std::size_t before) {
  const std::vector<nlohmann::json> bursts = peer.Events("poll_burst");
  double seconds = 0;
  for (std::size_t i = before; i < bursts.size(); ++i) seconds += bursts[i].value("seconds", 0.0);
  return seconds;
}

struct Click {
  double busy = 0;
  double bursts = 0;
  long rows = 0;
};

Click ClickScan(QuorvelListFrame& frame, const testsupport::PeerProcess& peer) {
  auto* scan = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Scan", &frame));
  auto* list = dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("listctrl", &frame));
  const std::size_t bursts_before = peer.Events("poll_burst").size();
  wxCommandEvent click(wxEVT_BUTTON, scan->GetId());
  click.SetEventObject(scan);
  const auto start = Clock::now();
  scan->HandleWindowEvent(click);
  wxGetApp().Flush();
  Click result;
  result.busy = Seconds(start);
  result.rows = list->GetItemCount();
  peer.WaitFor([&](const auto&) { return peer.Events("poll_burst").size() >= bursts_before + 3; },
               std::chrono::seconds(5));
  result.bursts = BurstsSince(peer, bursts_before);
  return result;
}

double LibraryScan() {
  const auto start = Clock::now();
  QUOR_ClearScan();
  for (int run = 0; run < 3; ++run) QUOR_Scan();
  return Seconds(start);
}

// Whether the goal for this LAN was met (true where it has none).
bool MeasureLan(int devices) {
  const testsupport::PeerProcess peer(
      {{"devices", nlohmann::json::array()},
       {"generate",
        {{"count", devices}, {"base", {{"rmp_address", "10.1.0.0"}, {"ip", "10.2.0.0"}}}}}});
  if (QUOR_OpenCommunication() != 0) {
    std::fprintf(stderr, "the transport did not open\n");
    return false;
  }
  auto* frame = new QuorvelListFrame;
  frame->Show();
  bench::WaitUntilOnScreen(*frame);
  std::vector<double> busy, bursts, library;
  bool all_listed = true;
  for (int i = 0; i < kClicks; ++i) {
    const Click click = ClickScan(*frame, peer);
    busy.push_back(click.busy);
    bursts.push_back(click.bursts);
    all_listed = all_listed && click.rows == devices;
    library.push_back(LibraryScan());
  }
  frame->Destroy();
  wxGetApp().Flush();
  QUOR_CloseCommunication();

  const double ratio = Median(busy) / kSilences;
  const double goal = GoalFor(devices);
  std::printf("%d devices listed, median of %d Scan clicks:%s\n", devices, kClicks,
              all_listed ? "" : "  (ROWS MISSING)");
  std::printf("  window busy:                         %.3f s = %.2f x the %.1f s of silences",
              Median(busy), ratio, kSilences);
  if (goal > 0)
    std::printf(" (goal: at most %.2f) %s", goal, all_listed && ratio <= goal ? "met" : "NOT MET");
  std::printf("\n  the library's three runs alone:      %.3f s\n", Median(library));
  std::printf("  the peer's bursts for the three polls: %.3f s\n", Median(bursts));
  return all_listed && (goal == 0 || ratio <= goal);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> lans;
  for (int i = 1; i < argc; ++i) lans.push_back(std::atoi(argv[i]));
  if (lans.empty())
    for (const Goal& goal : goals) lans.push_back(goal.devices);
  return bench::RunWithToolkit(argc, argv, 300, [&] {
    bool met = true;
    for (const int devices : lans) met = MeasureLan(devices) && met;
    return met ? 0 : 1;
  });
}
