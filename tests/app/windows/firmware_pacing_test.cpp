// The pace of a firmware update's progress against the peer: the log and its display read at every
// pass of the event processing as they would with a line written after every record or block,
// and the passes come after the lines that change, not after every record.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "event_handler.h"
#include "firmware_fixture.h"

namespace guitest {
namespace {

namespace rf = release_fixture;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kCodeBlockSize = 1036;

// What the log and its field read at the end of one pass of the event processing.
struct Seen {
  std::string log;
  std::string display;
};

// An update run as an event handler, as the window's menu runs it: the log at the end of each pass
// and the time the update took.
struct Watched {
  std::vector<Seen> passes;
  Clock::duration took{};
};

rf::Release OneComponentOf(int records) {
  rf::Entry entry{0, MainImage(32), {}, {}, {}};
  for (int i = 0; i < records; ++i)
    entry.records.push_back(
        FlashRecord(static_cast<std::uint32_t>(i) * 1024, static_cast<std::uint8_t>(i)));
  return Offering({entry});
}

// A percent as "%2d" writes it.
std::string TwoPlaces(int percent) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", percent);
  return text;
}

// The log at each pass when every record writes its line and processes the events: the fixed
// steps, then after record k of n the line reads "Percent Loaded : " and the share read so far.
std::vector<std::string> EveryRecordsPasses(int records) {
  const std::string components =
      "Getting component information ...\t\t\tSUCCESS\nBuilding update list ...";
  const std::string sending =
      components + "\t\t\tSUCCESS\nSending component number 1\nPreparing Unit for Component...";
  const std::string loading = sending + "\t\t\tSUCCESS\nSending Component to Unit...\n";
  std::vector<std::string> passes = {"Openning firmware data file ...\t\t\tSUCCESS\n",
                                     components,
                                     components + "\t\t\tSUCCESS\n",
                                     sending.substr(0, sending.find("Preparing")),
                                     sending,
                                     loading};
  for (int k = 1; k <= records; ++k)
    passes.push_back(loading + "Percent Loaded : " + TwoPlaces(k * 100 / records));
  const std::string finalizing = passes.back() + "\nFinalizing component transfer...";
  const std::string restarting = finalizing + "\t\t\tSUCCESS\nRestarting unit...";
  for (const std::string& end : {finalizing, finalizing + "\t\t\tSUCCESS\n", restarting,
                                 restarting + "\t\t\tSUCCESS\n"})
    passes.push_back(end);
  return passes;
}

// The log at each pass when every code block of n, of no tail, writes its line: the share of the
// code written so far, as the reader counts it.
std::vector<std::string> EveryBlocksPasses(int blocks) {
  std::vector<std::string> passes;
  for (int k = 1; k <= blocks; ++k) {
    const double share =
        static_cast<double>(k * kCodeBlockSize) / (blocks * kCodeBlockSize) * 100.0;
    passes.push_back(std::to_string(static_cast<int>(share)) + " percent loaded\r");
  }
  return passes;
}

std::vector<std::string> Logs(const Watched& watched) {
  std::vector<std::string> logs;
  for (const Seen& seen : watched.passes) {
    EXPECT_EQ(seen.display, seen.log) << "the field does not show the log";
    logs.push_back(seen.log);
  }
  return logs;
}

// The distinct logs, in order.
std::vector<std::string> Changes(const std::vector<std::string>& logs) {
  std::vector<std::string> changes;
  for (const std::string& log : logs)
    if (changes.empty() || changes.back() != log) changes.push_back(log);
  return changes;
}

// At most the passes of every change, and those that the pacing's interval adds while the update
// ran; at least every change has its pass.
void ExpectPassesAfterTheChanges(const Watched& watched, const std::vector<std::string>& every) {
  const std::vector<std::string> logs = Logs(watched);
  EXPECT_EQ(Changes(logs), Changes(every));
  const auto intervals = watched.took / std::chrono::milliseconds(20);
  EXPECT_LE(logs.size(), Changes(every).size() + static_cast<std::size_t>(intervals) + 1)
      << "in " << std::chrono::duration<double>(watched.took).count() << " s";
}

class FirmwarePacingTest : public FirmwareUpdateTest {
 protected:
  Watched WatchUpdate(QuorvelConfigFrame& window, const std::string& path) const {
    Watched watched;
    const EventPassWatch watch(
        [&] { watched.passes.push_back({Log(window), LogDisplay(window)}); });
    RunAsEventHandler([&] {
      const Clock::time_point start = Clock::now();
      window.UploadFirmware(path);
      watched.took = Clock::now() - start;
    });
    return watched;
  }
};

// A device whose records take longer than the pacing's interval: a pass after every record, and
// the log at each reads exactly as with every line written.
TEST_F(FirmwarePacingTest, SlowRecordsLeaveTheLogAsEveryRecordsLineAtEveryPass) {
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"faults", {{"commands", {{"82", {{"late_ms", 21}}}}}}}})});
  QuorvelConfigFrame* window = OpenWindow();
  // 120 records: most percents are shared by two records.
  const Watched watched = WatchUpdate(*window, WriteRelease(OneComponentOf(120)));
  EXPECT_EQ(Logs(watched), EveryRecordsPasses(120));
}

// 1,000 records share each percent by ten: a pass after each of the 101 lines that change and the
// fixed steps, not after every record.
TEST_F(FirmwarePacingTest, FastRecordsProcessEventsAfterTheLinesThatChange) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  const Watched watched = WatchUpdate(*window, WriteRelease(OneComponentOf(1000)));
  const std::vector<std::string> every = EveryRecordsPasses(1000);
  EXPECT_EQ(Log(*window), every.back());
  ExpectPassesAfterTheChanges(watched, every);
}

json QdDevice(json faults = json::object()) {
  return Device("10.0.0.5", "Front desk",
                {{"components", {{"72", nullptr}}}, {"faults", {{"commands", faults}}}});
}

qdfixture::Image ImageOf(int blocks) {
  qdfixture::Image image;
  image.code_blocks = blocks;
  return image;
}

TEST_F(FirmwarePacingTest, SlowBlocksLeaveTheLogAsEveryBlocksLineAtEveryPass) {
  ListDevices({QdDevice({{"33", {{"late_ms", 21}}}})});
  QuorvelConfigFrame* window = OpenWindow();
  testing::internal::CaptureStdout();
  const Watched watched = WatchUpdate(*window, WriteImage(ImageOf(120)));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Logs(watched), EveryBlocksPasses(120));
  EXPECT_EQ(Log(*window), EveryBlocksPasses(120).back() + "\nUpload and reset successful\n");
}

TEST_F(FirmwarePacingTest, FastBlocksProcessEventsAfterTheLinesThatChange) {
  ListDevices({QdDevice()});
  QuorvelConfigFrame* window = OpenWindow();
  testing::internal::CaptureStdout();
  const Watched watched = WatchUpdate(*window, WriteImage(ImageOf(1000)));
  testing::internal::GetCapturedStdout();
  ExpectPassesAfterTheChanges(watched, EveryBlocksPasses(1000));
}

}  // namespace
}  // namespace guitest
