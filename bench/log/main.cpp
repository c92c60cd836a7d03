// Progress lines in the message log window, as the firmware update writes them after each record
// it sends, against as many Flush calls alone and one device exchange with the peer measured in
// the same run. Two logs: 2,000 records of one component, whose log keeps its length (each line
// takes two characters off and puts two back), and an update of 200 components of 10 records,
// whose log grows by every component's texts. Goals, for each: the 2,000th line costs at most 1.5
// times the 100th (the cost does not grow with the log), and a line costs less than one device
// exchange, so that the log never dominates an upload.
//
//   scripts/with-xvfb --testnet 120 -- build/.../bench/log/bench_log
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/app.h>

#include "quorvel_app.h"
#include "device_commands.h"
#include "discovery.h"
#include "gui_bench.h"
#include "log_viewer.h"
#include "one_device.h"
#include "peer_process.h"
#include "progress_timing.h"
#include "unit_window.h"

namespace {

constexpr int kLines = 2000;
constexpr int kSmallComponentRecords = 10;
// Each reported time is taken over the lines up to the one named: the median, which the goals
// judge, and the mean, which also holds the lines after which the toolkit redrew the window.
constexpr int kWindow = 100;
constexpr int kExchanges = 50;
constexpr double kGrowthGoal = 1.5;

// The owner that a log window needs: the one listed device, under a station name.
class BenchOwner : public UnitWindow {
 public:
  BenchOwner() { Create(nullptr, wxID_ANY, "bench"); }
  void SetIndex(int) override {}
  bool DisplayEqualsUnitValues() override { return true; }
  int GetIndex() const override { return 0; }
  bool NamesItsDevice() const override { return true; }
  wxString StationName() const override { return "Bench station"; }
};

// The median seconds of one event-log read from the listed device, or a negative value when
// a read failed.
double TimeExchange() {
  std::vector<double> seconds;
  std::array<char, QUOR_LOG_SIZE> text{};
  for (int i = 0; i < kExchanges; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (QUOR_ReadEventLog(0, text) != 0) return -1;
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return MedianEndingAt(seconds, kExchanges, kExchanges);
}

struct LogTimes {
  std::vector<double> lines;
  std::size_t log_length = 0;  // at the end
};

// A log window of its own, holding what an update has written before it, and its progress lines.
LogTimes TimeLog(int records_per_component) {
  auto* owner = new BenchOwner;
  auto* log = new LogViewer(*owner);
  WriteEarlierComponents(*log);
  bench::WaitUntilOnScreen(*log);
  LogTimes times;
  times.lines = TimeProgressLines(*log, kLines, records_per_component);
  times.log_length = log->MessageLog().length();
  log->Destroy();
  owner->Destroy();
  wxGetApp().Flush();
  return times;
}

// Prints one log's figures; whether its goals were met.
bool Report(const char* what, const LogTimes& log, const std::vector<double>& flushes,
            double exchange) {
  const std::vector<double>& lines = log.lines;
  const double growth = MedianEndingAt(lines, kLines, kWindow) / MedianEndingAt(lines, 100, kWindow);
  const bool flat = growth <= kGrowthGoal;
  const bool cheap = MeanEndingAt(lines, 100, kWindow) < exchange &&
                     MeanEndingAt(lines, kLines, kWindow) < exchange;
  std::printf("%s: %d progress lines, the log %zu characters long at the end; per line, over "
              "the %d lines up to the one named:\n",
              what, kLines, log.log_length, kWindow);
  for (const int line : {100, kLines}) {
    std::printf("  line %5d: median %7.1f us, mean %7.1f us   (Flush alone: median %5.1f us, "
                "mean %5.1f us)\n",
                line, MedianEndingAt(lines, line, kWindow) * 1e6,
                MeanEndingAt(lines, line, kWindow) * 1e6,
                MedianEndingAt(flushes, line, kWindow) * 1e6,
                MeanEndingAt(flushes, line, kWindow) * 1e6);
  }
  std::printf("  goal: line 2,000 at most %.1f times line 100 (%.2f): %s\n", kGrowthGoal, growth,
              flat ? "met" : "NOT MET");
  std::printf("  goal: a line (mean) costs less than one device exchange: %s\n",
              cheap ? "met" : "NOT MET");
  return flat && cheap;
}

int Measure() {
  nlohmann::json devices = {{"devices", nlohmann::json::array()}};
  devices["devices"].push_back({{"rmp_address", "10.0.0.2"}});
  const testsupport::PeerProcess peer(devices);
  if (!bench::OpenTransportAndListOneDevice()) return 1;
  const double exchange = TimeExchange();
  const LogTimes one_component = TimeLog(0);
  const LogTimes small_components = TimeLog(kSmallComponentRecords);
  const std::vector<double> flushes = TimeFlushes(kLines);
  QUOR_CloseCommunication();
  if (exchange < 0) {
    std::fprintf(stderr, "an event-log read from the peer failed\n");
    return 1;
  }
  std::printf("one device exchange (event-log read, median of %d): %.1f us\n", kExchanges,
              exchange * 1e6);
  const bool steady = Report("one component of 2,000 records", one_component, flushes, exchange);
  const bool growing = Report("200 components of 10 records", small_components, flushes, exchange);
  return steady && growing ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithToolkit(argc, argv, 120, Measure); }
