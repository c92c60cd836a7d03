// A Scan click in the device list window with 10,000 and with 100,000 devices listed, made from
// a running event loop as the user's click is: from the click until the list has been painted
// with the new rows and the loop is idle again. Against the library's own three discovery runs
// (one clear, three runs, as the click's scan makes them) over the same LAN in the same run.
// Five rounds, each side first in every other one, the median of each side counting. Goal: the
// click at most 1.1 times the library's runs at both sizes, every device listed. Printed beside
// them: the click's handler alone, and for both sides the peer's time to send its replies to
// their three polls, which no reader beats.
//
//   scripts/with-xvfb --testnet 300 -- build/release/bench/rescan/bench_rescan [devices ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/button.h>
#include <wx/listctrl.h>

#include "alternating_rounds.h"
#include "event_handler.h"
#include "gui_bench.h"
#include "median.h"
#include "painted_step.h"
#include "peer_lan.h"
#include "peer_process.h"
#include "rmp/discovery.h"
#include "windows/list_frame.h"
#include "windows/pending_events.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 5;
constexpr double kGoal = 1.1;
const int default_lans[] = {10'000, 100'000};

// The click's rounds: the seconds of each and of its handler alone, how many devices the list
// showed after it, and the peer's time to send its replies to its three polls.
class ClickSide {
 public:
  ClickSide(QuorvelListFrame& frame, const testsupport::PeerProcess& peer)
      : scan_(*dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Scan", &frame))),
        list_(*dynamic_cast<wxListCtrl*>(wxWindow::FindWindowByName("listctrl", &frame))),
        peer_(peer) {}

  double operator()() {
    bench::PaintedStep times;
    bursts_.push_back(bench::PeerBurstsDuring(peer_, 3, [&] {
      times = bench::TimeUntilPaintedAndIdle(list_, [&] {
        wxCommandEvent click(wxEVT_BUTTON, scan_.GetId());
        click.SetEventObject(&scan_);
        scan_.HandleWindowEvent(click);
      });
    }));
    handler_.push_back(times.step);
    listed_.push_back(list_.GetItemCount());
    return times.total;
  }

  const std::vector<double>& handler() const { return handler_; }
  const std::vector<double>& bursts() const { return bursts_; }
  const std::vector<int>& listed() const { return listed_; }

 private:
  wxButton& scan_;
  wxListCtrl& list_;
  const testsupport::PeerProcess& peer_;
  std::vector<double> handler_, bursts_;
  std::vector<int> listed_;
};

// The library's rounds: the seconds of its clear and three runs, the devices they found, and the
// peer's time to send its replies to their polls.
class LibrarySide {
 public:
  explicit LibrarySide(const testsupport::PeerProcess& peer) : peer_(peer) {}

  // A negative value when a run failed.
  double operator()() {
    double seconds = -1;
    bursts_.push_back(bench::PeerBurstsDuring(peer_, 3, [&] {
      const auto start = Clock::now();
      QUOR_ClearScan();
      const QuorScanClock::time_point deadline = QuorScanClock::now() + QUOR_SCAN_BOUND;
      for (int run = 0; run < 3; ++run)
        if (QUOR_Scan(deadline) != QUOR_OK) return;
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }));
    found_.push_back(QUOR_GetScannedCount());
    return seconds;
  }

  const std::vector<double>& bursts() const { return bursts_; }
  const std::vector<int>& found() const { return found_; }

 private:
  const testsupport::PeerProcess& peer_;
  std::vector<double> bursts_;
  std::vector<int> found_;
};

int Fewest(const std::vector<int>& rounds) {
  return *std::min_element(rounds.begin(), rounds.end());
}

std::string FoundText(int fewest, int devices) {
  return fewest == devices ? "every one" : "as few as " + std::to_string(fewest);
}

// Whether the goal for this LAN was met.
bool MeasureLan(int devices) {
  const testsupport::PeerProcess peer(bench::GeneratedLan(devices));
  if (QUOR_OpenCommunication() != 0) {
    std::fprintf(stderr, "the transport did not open\n");
    return false;
  }
  // The window's own first scan lists the LAN before the rounds begin.
  auto* frame = new QuorvelListFrame;
  frame->Show();
  bench::WaitUntilOnScreen(*frame);
  ClickSide click(*frame, peer);
  LibrarySide library(peer);
  const std::optional<bench::AlternatedTimes> times =
      bench::AlternateRounds(kRounds, std::ref(click), std::ref(library));
  frame->Destroy();
  RunAsEventHandler(DispatchPendingEvents);  // the deferred deletion
  QUOR_CloseCommunication();
  if (!times) {
    std::fprintf(stderr, "a discovery run failed\n");
    return false;
  }

  const double clicked = bench::Median(times->first), scanned = bench::Median(times->second);
  const double ratio = clicked / scanned;
  const int listed = Fewest(click.listed()), found = Fewest(library.found());
  const bool met = ratio <= kGoal && listed == devices && found == devices;
  std::printf("%d devices; median of %d rounds, each side first in turn:\n", devices, kRounds);
  std::printf("  Scan click until painted and idle:  %.3f s (its handler %.3f s), %s listed; "
              "the peer's bursts for its polls %.3f s\n",
              clicked, bench::Median(click.handler()), FoundText(listed, devices).c_str(),
              bench::Median(click.bursts()));
  std::printf("  the library's clear and three runs: %.3f s, %s found; the peer's bursts for "
              "its polls %.3f s\n",
              scanned, FoundText(found, devices).c_str(), bench::Median(library.bursts()));
  std::printf("  click / library: %.3f (goal: at most %.1f, every device listed) %s\n", ratio,
              kGoal, met ? "met" : "NOT MET");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> lans;
  for (int i = 1; i < argc; ++i) lans.push_back(std::atoi(argv[i]));
  if (lans.empty()) lans.assign(std::begin(default_lans), std::end(default_lans));
  return bench::RunWithToolkit(argc, argv, 300, [&] {
    bool met = true;
    for (const int devices : lans) met = MeasureLan(devices) && met;
    return met ? 0 : 1;
  });
}
