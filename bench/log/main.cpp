// Progress lines in the message log window, written as the firmware update writes them after each
// record it sends (the last two characters taken off, the record's percent appended and shown,
// the pending events dispatched) and from a running event loop, as the update runs, so that the
// text field is laid out and the window painted as the lines come. Two logs: 2,000 records of one
// component, whose log keeps its length (each line takes two characters off and puts two back),
// and an update of 200 components of 10 records, whose log grows by every component's texts.
// Each is written five times, each time in a window of its own. A line's figure is the median of
// the 100 lines up to it. Goal, for each log: line 2,000 at most 1.2 times line 100 in the median
// of the five rounds, so that the cost of a line does not grow with the log or the lines before it.
//
//   scripts/with-xvfb --testnet 120 -- build/.../bench/log/bench_log
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/textctrl.h>

#include "event_handler.h"
#include "gui_bench.h"
#include "median.h"
#include "progress_timing.h"
#include "text_paints.h"
#include "windows/log_viewer.h"
#include "windows/pending_events.h"
#include "windows/unit_window.h"

namespace {

constexpr int kLines = 2000;
constexpr int kSmallComponentRecords = 10;
constexpr int kWindow = 100;
constexpr int kRounds = 5;
constexpr double kGrowthGoal = 1.2;

// The owner that a log window needs: the one listed device, under a station name.
class BenchOwner : public UnitWindow {
 public:
  BenchOwner() { Create(nullptr, wxID_ANY, "bench"); }
  void SetIndex(int) override {}
  bool DisplayEqualsUnitValues() override { return true; }
  const DeviceHandle& Device() const override { return device_; }
  wxString StationName() const override { return "Bench station"; }

 private:
  DeviceHandle device_{0};
};

wxTextCtrl& TextField(LogViewer& log) {
  for (wxWindow* child : log.GetChildren())
    if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return *field;
  std::abort();  // every log window has its field
}

// One round's figures of one log.
struct LogRound {
  std::vector<double> lines;   // the seconds of each line
  std::size_t log_length = 0;  // at the end
  int paints = 0;              // of the text field, while the lines were written
};

// A log window of its own, holding what an update has written before it, and its progress lines.
LogRound TimeLog(int records_per_component) {
  auto* owner = new BenchOwner;
  auto* log = new LogViewer(*owner);
  WriteEarlierComponents(*log);
  bench::WaitUntilOnScreen(*log);
  LogRound round;
  {
    const TextPaints paints(TextField(*log));
    RunAsEventHandler([&] {
      round.lines = TimeProgressLines(*log, kLines, records_per_component);
      DispatchPendingEvents();
    });
    round.paints = paints.count();
  }
  round.log_length = log->MessageLog().length();
  log->Destroy();
  owner->Destroy();
  RunAsEventHandler(DispatchPendingEvents);  // the deferred deletions
  return round;
}

// Prints one log's figures; whether its goal was met.
bool Report(const char* what, const std::vector<LogRound>& rounds) {
  std::vector<double> first, last, first_mean, last_mean, growth;
  for (const LogRound& round : rounds) {
    first.push_back(MedianEndingAt(round.lines, kWindow, kWindow));
    last.push_back(MedianEndingAt(round.lines, kLines, kWindow));
    first_mean.push_back(MeanEndingAt(round.lines, kWindow, kWindow));
    last_mean.push_back(MeanEndingAt(round.lines, kLines, kWindow));
    growth.push_back(last.back() / first.back());
  }
  std::vector<double> paints;
  for (const LogRound& round : rounds) paints.push_back(round.paints);
  const double ratio = bench::Median(growth);
  const bool met = ratio <= kGrowthGoal;
  std::printf("%s: %d progress lines, the log %zu characters long at the end, the text field "
              "painted %.0f times meanwhile; median of %d rounds, per line over the %d lines up "
              "to the one named:\n",
              what, kLines, rounds.front().log_length, bench::Median(paints), kRounds, kWindow);
  std::printf("  line %5d: median %6.1f us, mean %6.1f us\n", kWindow,
              bench::Median(first) * 1e6, bench::Median(first_mean) * 1e6);
  std::printf("  line %5d: median %6.1f us, mean %6.1f us\n", kLines, bench::Median(last) * 1e6,
              bench::Median(last_mean) * 1e6);
  std::printf("  line %d / line %d: %.2f (goal: at most %.1f) %s\n", kLines, kWindow, ratio,
              kGrowthGoal, met ? "met" : "NOT MET");
  return met;
}

int Measure() {
  std::vector<LogRound> one_component, small_components;
  for (int round = 0; round < kRounds; ++round) {
    one_component.push_back(TimeLog(0));
    small_components.push_back(TimeLog(kSmallComponentRecords));
  }
  const bool steady = Report("one component of 2,000 records", one_component);
  const bool growing = Report("200 components of 10 records", small_components);
  return steady && growing ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithToolkit(argc, argv, 120, Measure); }
