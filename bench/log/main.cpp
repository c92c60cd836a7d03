// Progress lines in the message log window: 2,000 lines written as the firmware update writes
// them after each record it sends, against as many Flush calls alone, and one device exchange
// with the peer measured in the same run. Goals: the 2,000th line costs at most 1.5 times the
// 100th (the cost does not grow with the log), and a line costs less than one device exchange,
// so that the log never dominates an upload.
//
//   scripts/with-xvfb --testnet 120 -- build/.../bench/log/bench_log
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/utils.h>

#include "quorvel_app.h"
#include "device_commands.h"
#include "discovery.h"
#include "log_viewer.h"
#include "one_device.h"
#include "peer_process.h"
#include "progress_timing.h"
#include "unit_window.h"
#include "window_benchmark.h"

namespace {

constexpr int kLines = 2000;
// Each reported time is taken over the lines up to the one named: the median, which the goals
// judge, and the mean, which also holds the lines after which the toolkit redrew the window.
constexpr int kWindow = 100;
constexpr int kExchanges = 50;
constexpr double kGrowthGoal = 1.5;

// The application with a start-up that does nothing: the benchmark builds what it measures.
class BenchApp : public QuorvelApp {
 public:
  bool OnInit() override { return true; }
};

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

// The lines that come before a component's first record.
void WriteComponentStart(LogViewer& log, int component) {
  log.AppendText(wxString::Format("Sending component number %d\n", component), true);
  log.AppendText("Preparing Unit for Component...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.AppendText("Sending Component to Unit...\n", true);
  log.AppendText("Percent Loaded :   ", true);
}

// What the log holds when the records of a fourth component start: the lines of the three
// components sent before it, as the firmware update writes them.
void WriteEarlierComponents(LogViewer& log) {
  log.SetLog("Openning firmware data file ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.SetLog("Getting component information ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.AppendText("Building update list ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  for (int component = 1; component <= 3; ++component) {
    WriteComponentStart(log, component);
    log.Backspace(2);
    log.AppendText("100", true);
    log.AppendText("\nFinalizing component transfer...", true);
    log.AppendText("\t\t\tSUCCESS\n", true);
  }
  WriteComponentStart(log, 4);
}

// The window is mapped, and drawn on every change, only some time after it was first shown; by
// the time records are sent it has long been on the screen. Measuring before would time lines
// that nothing draws.
void WaitUntilOnScreen(const wxWindow& window) {
  const auto start = std::chrono::steady_clock::now();
  while (!window.IsShownOnScreen() ||
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
    wxGetApp().Flush();
    wxMilliSleep(10);
  }
}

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

int Measure() {
  nlohmann::json devices = {{"devices", nlohmann::json::array()}};
  devices["devices"].push_back({{"rmp_address", "10.0.0.2"}});
  const testsupport::PeerProcess peer(devices);
  if (!bench::OpenTransportAndListOneDevice()) return 1;
  const double exchange = TimeExchange();

  auto* owner = new BenchOwner;
  auto* log = new LogViewer(*owner);
  WriteEarlierComponents(*log);
  WaitUntilOnScreen(*log);
  const std::vector<double> lines = TimeProgressLines(*log, kLines);
  const std::vector<double> flushes = TimeFlushes(kLines);
  const std::size_t log_length = log->MessageLog().length();
  log->Destroy();
  owner->Destroy();
  wxGetApp().Flush();
  QUOR_CloseCommunication();
  if (exchange < 0) {
    std::fprintf(stderr, "an event-log read from the peer failed\n");
    return 1;
  }

  const double at_100 = MedianEndingAt(lines, 100, kWindow);
  const double at_2000 = MedianEndingAt(lines, kLines, kWindow);
  const double growth = at_2000 / at_100;
  const bool flat = growth <= kGrowthGoal;
  const bool cheap = MeanEndingAt(lines, 100, kWindow) < exchange &&
                     MeanEndingAt(lines, kLines, kWindow) < exchange;
  std::printf("%d progress lines, the log %zu characters long at the end; per line, over the %d "
              "lines up to the one named:\n",
              kLines, log_length, kWindow);
  for (const int line : {100, kLines}) {
    std::printf("line %5d: median %7.1f us, mean %7.1f us   (Flush alone: median %5.1f us, "
                "mean %5.1f us)\n",
                line, MedianEndingAt(lines, line, kWindow) * 1e6,
                MeanEndingAt(lines, line, kWindow) * 1e6,
                MedianEndingAt(flushes, line, kWindow) * 1e6,
                MeanEndingAt(flushes, line, kWindow) * 1e6);
  }
  std::printf("one device exchange (event-log read, median of %d): %7.1f us\n", kExchanges,
              exchange * 1e6);
  std::printf("goal: line 2,000 at most %.1f times line 100 (%.2f): %s\n", kGrowthGoal, growth,
              flat ? "met" : "NOT met");
  std::printf("goal: a line (mean) costs less than one device exchange: %s\n",
              cheap ? "met" : "NOT met");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWindowBenchmark(argc, argv, new BenchApp, 120, Measure);
}

// Product code reaches the application through wxGetApp(); in this program it is BenchApp.
QuorvelApp& wxGetApp() { return *static_cast<QuorvelApp*>(wxApp::GetInstance()); }
