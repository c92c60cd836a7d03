// Firmware updates of 1,000 and of 16,384 records (a 16 MiB component) through a configuration
// window, as its "Update Firmware" runs them: the release file read and checked, the log window
// shown with its progress line whenever the line changes, the pending events dispatched after
// each line written (and between two every 20 ms), the layout and drawing with them once 20 ms
// have passed since they last ran, and the restart. Against the API-level
// upload of the same records (announcement, records, total) in the same run, the two sides
// alternating, each going first in turn, over 11 rounds at 1,000 records and 5 at 16,384, the
// median of each. The display is marked as a window manager marks it, as on a desktop
// (window_manager_mark.h). Goal: the window's update takes at most 1.15 times as long at 1,000
// records and 1.08 times at 16,384.
//
//   scripts/with-xvfb --testnet 600 -- build/.../bench/firmware/bench_firmware
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alternating_rounds.h"
#include "api_upload.h"
#include "event_handler.h"
#include "gui_bench.h"
#include "median.h"
#include "model/rows/unit_row_indexes.h"
#include "one_device.h"
#include "peer_process.h"
#include "release_builder.h"
#include "rmp/device_commands.h"
#include "rmp/discovery.h"
#include "temp_file.h"
#include "window_manager_mark.h"
#include "windows/config_frame.h"
#include "windows/pending_events.h"
#include "windows/unit_list_window.h"

namespace {

namespace rf = release_fixture;

// Each size with its goal (the most the window's update may take, as a multiple of the upload)
// and its rounds. The machine may be busy with other work: the two sides alternate, each going
// first in turn, and the median of each side counts; the small size, quick to measure and the
// more easily disturbed, takes more rounds.
struct Size {
  int records;
  double goal;
  int rounds;
};
constexpr Size kSizes[] = {{1000, 1.15, 11}, {16384, 1.08, 5}};
constexpr char kFinished[] = "Restarting unit...\t\t\tSUCCESS\n";

// The list window that a configuration window reaches; the update asks nothing of it.
class NoListWindow : public UnitListWindow {
 public:
  int Scan() override { return 0; }
  void DisplayHelp() override {}
};

// The records as one component's stream of a release file that offers it to every device.
rf::Bytes ReleaseOf(const std::vector<mrec>& records) {
  rf::Entry entry;
  entry.comp = bench::BenchComponent();
  for (const mrec& rec : records)
    entry.records.push_back({rec.address, rf::Bytes(rec.data.begin(), rec.data.end()), 0});
  rf::Release release;
  release.tree.comps = {entry.comp};
  release.entries = {entry};
  return rf::Build(release);
}

// After a restart the device misses the first request of the next update, which the transport
// tries again a wait later: that wait belongs to neither side.
bool Settle() {
  for (int tries = 0; tries < 3; ++tries) {
    component hardware;
    if (QUOR_GetComponent(0, "", hardware, 72) == 0) return true;
  }
  return false;
}

// The seconds of the device requests that a window's update makes beyond the upload, made
// through the API as the update makes them: before the upload the query that chooses the way
// and the four of the device's components, after it the restart. Negative when one failed.
class OtherRequests {
 public:
  double Before() {
    const auto start = std::chrono::steady_clock::now();
    component comp;
    for (const std::uint8_t selector : {72, 72, 84, 96, 108})
      if (QUOR_GetComponent(0, "", comp, selector) != 0) return -1;
    return seconds_ = Since(start);
  }
  double After() {
    const auto start = std::chrono::steady_clock::now();
    if (QUOR_ResetQuor(0, "") != 0) return -1;
    return seconds_ + Since(start);
  }

 private:
  static double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double seconds_ = 0;
};

// The seconds of the window's update from the release file, or a negative value when the
// update did not run to the restart.
double TimeWindowUpdate(QuorvelConfigFrame& window, const std::string& path) {
  double seconds = -1;
  RunAsEventHandler([&] {
    const auto start = std::chrono::steady_clock::now();
    window.UploadFirmware(path);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // What the program's event loop does before the next command: draw what the update left.
    DispatchPendingEvents();
  });
  return window.LogWindow().MessageLog().EndsWith(kFinished) ? seconds : -1;
}

int Measure() {
  // As on a desktop: without it GTK would ask the display at every frame it draws whether a
  // window manager has come, a round trip that the progress lines' frames would pay.
  const bench::WindowManagerMark window_manager;
  std::printf("display: %s\n", window_manager.made()
                                   ? "marked as a window manager marks it, for this run"
                                   : "not marked (a window manager runs, or it did not open)");
  // The device is back at once after the restart that ends each update.
  nlohmann::json devices = {{"devices", {{{"rmp_address", "10.0.0.2"}, {"restart_down_ms", 0}}}}};
  const testsupport::PeerProcess peer(devices, {.journal = false});
  if (!bench::OpenTransportAndListOneDevice()) return 1;
  AssignUnitRowIndexes();
  NoListWindow list;
  auto* window = new QuorvelConfigFrame(0, &list);
  window->Show();

  // The first update maps the log window; the measured ones find it on the screen.
  const std::vector<mrec> warm_up = bench::BenchRecords(10);
  const rf::TempFile warm_up_file(ReleaseOf(warm_up));
  if (!Settle() || TimeWindowUpdate(*window, warm_up_file.path()) < 0) {
    std::fprintf(stderr, "the first update did not finish\n");
    return 1;
  }

  bool met = true;
  for (const auto& [size, goal, rounds] : kSizes) {
    const std::vector<mrec> records = bench::BenchRecords(size);
    std::vector<mrec_wire> wires;
    std::uint32_t total = 0;
    for (const mrec& rec : records) {
      wires.push_back(mrec_to_wire(rec));
      total += rec.checksum;
    }
    const rf::TempFile file(ReleaseOf(records));
    // The device would count the window's records on from the API's: a restart after them
    // begins a new update, as the window's own restart does after it.
    std::vector<double> others;
    const auto api_side = [&] {
      const bool settled = Settle();
      OtherRequests other;
      const bool before = other.Before() >= 0;
      const double seconds = bench::TimeApiUpload(wires, total);
      others.push_back(other.After());
      return settled && before && others.back() >= 0 ? seconds : -1;
    };
    const auto window_side = [&] { return Settle() ? TimeWindowUpdate(*window, file.path()) : -1; };
    const std::optional<bench::AlternatedTimes> times =
        bench::AlternateRounds(rounds, api_side, window_side);
    if (!times) {
      std::fprintf(stderr, "an upload of %d records failed\n", size);
      return 1;
    }
    const std::vector<double>& apis = times->first;
    const std::vector<double>& windows = times->second;
    std::vector<double> ratios;
    for (std::size_t round = 0; round < apis.size(); ++round)
      ratios.push_back(windows[round] / apis[round]);
    const double api = bench::Median(apis), through_window = bench::Median(windows);
    const double ratio = through_window / api;
    met = met && ratio <= goal;
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%5d records: window %7.3f s (%5.1f us a record), API %7.3f s (%5.1f us a "
                "record), ratio %.2f (goal %.2f; %d rounds, each round's ratio %.2f-%.2f)\n",
                size, through_window, through_window / size * 1e6, api, api / size * 1e6, ratio,
                goal, rounds, *lowest, *highest);
    // Not judged: the ratio against the API making every device request that the update makes.
    const double other = bench::Median(others);
    std::printf("       the update's other device requests through the API %5.2f ms; against "
                "the upload and them, ratio %.2f\n",
                other * 1e3, through_window / (api + other));
  }
  std::printf("goal: the window's update at most its goal times the API-level upload at each "
              "size: %s\n",
              met ? "met" : "NOT MET");
  window->Destroy();
  QUOR_CloseCommunication();
  return met ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithToolkit(argc, argv, 600, Measure); }
