// The pacing of a firmware update's progress: which lines are written, when events are processed,
// when the layout and drawing come with them, and that the log reads after every record as it
// would with every line written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/firmware/firmware_texts.h"
#include "model/firmware/progress_pacing.h"

namespace {

using std::chrono::milliseconds;
using Clock = ProgressPacing::Clock;

constexpr char kPercentLoaded[] = "Percent Loaded :   ";

// The test's own clock: it moves only when the test moves it.
struct TestClock {
  Clock::time_point now{};
  ProgressPacing Pacing(std::string line) {
    return ProgressPacing(std::move(line), [this] { return now; });
  }
};

TEST(ProgressPacing, WritesChangedLinesAndProcessesEventsAfterThemOrOnceTheIntervalPassed) {
  const struct {
    int at_ms;
    const char* line;
    bool write_line;
    bool process_events;
  } steps[] = {
      // The first line is written although it reads as the line begun.
      {0, "Percent Loaded :   ", true, true},
      {1, "Percent Loaded :  0", true, true},
      {5, "Percent Loaded :  0", false, false},
      {20, "Percent Loaded :  0", false, false},
      // 20 ms after the last processing, not after the last line written.
      {21, "Percent Loaded :  0", false, true},
      {40, "Percent Loaded :  0", false, false},
      {41, "Percent Loaded :  0", false, true},
      {42, "Percent Loaded :  1", true, true},
      {43, "Percent Loaded :  1", false, false},
      // A record that takes longer than the interval: every repeat processes events.
      {100, "Percent Loaded :  1", false, true},
      {130, "Percent Loaded :  1", false, true},
      {131, "Percent Loaded : 100", true, true},
  };
  TestClock clock;
  ProgressPacing pacing = clock.Pacing(kPercentLoaded);
  for (const auto& s : steps) {
    SCOPED_TRACE(testing::Message() << s.at_ms << " ms: " << s.line);
    clock.now = Clock::time_point(milliseconds(s.at_ms));
    const ProgressPacing::Step step = pacing.Next(s.line);
    EXPECT_EQ(step.write_line, s.write_line);
    EXPECT_EQ(step.process_events, s.process_events);
  }
  EXPECT_EQ(pacing.Line(), "Percent Loaded : 100");
}

// The layout and drawing come with an update's first pass and then with the first pass once the
// interval has passed since they last came, whatever brought the passes.
TEST(DrawingPacing, LetsTheLayoutAndDrawingRunWithAPassOnceTheIntervalPassedSinceTheyLastDid) {
  const struct {
    int at_ms;
    bool due;
  } passes[] = {
      {0, true},    {1, false},   {19, false},
      // 20 ms after the last drawing, though 1 ms after the last pass.
      {20, true},   {39, false},  {40, true},
      // Passes far apart, as when each record takes a device longer than the interval: each draws.
      {100, true},  {130, true},  {149, false},
  };
  Clock::time_point now{};
  DrawingPacing drawing([&] { return now; });
  for (const auto& p : passes) {
    SCOPED_TRACE(testing::Message() << p.at_ms << " ms");
    now = Clock::time_point(milliseconds(p.at_ms));
    EXPECT_EQ(drawing.Due(), p.due);
  }
}

// Each QD image's first line is written, even when it reads as the last line of an image before.
TEST(ProgressPacing, TheFirstLineIsWrittenWhateverItReads) {
  TestClock clock;
  for (int image = 0; image < 2; ++image) {
    ProgressPacing pacing = clock.Pacing("100 percent loaded\r");
    const ProgressPacing::Step first = pacing.Next("100 percent loaded\r");
    EXPECT_TRUE(first.write_line);
    EXPECT_TRUE(first.process_events);
    EXPECT_FALSE(pacing.Next("100 percent loaded\r").write_line);
  }
}

// The percents RMU_ReadFlashData gives for record k of n: the share of the stream read so far.
std::vector<int> RecordPercents(int n) {
  std::vector<int> percents;
  for (std::uint64_t k = 1; k <= static_cast<std::uint64_t>(n); ++k)
    percents.push_back(static_cast<int>(k * 100 / n));
  return percents;
}

// The update's two log operations of a progress line written.
void WritePercent(std::string& log, int percent) {
  log.erase(log.size() - std::min<std::size_t>(log.size(), kRecordPercentPlaces));
  log += RecordPercentText(percent);
}

// Components of every size up to many records a percent, on a clock that never moves: the log
// after every record reads as when every record writes its line, and events are processed only
// after the lines written, one for each percent that changes the line.
TEST(ProgressPacing, TheLogAfterEveryRecordReadsAsWithEveryLineWritten) {
  for (const int records : {1, 2, 3, 7, 99, 100, 101, 1000, 16384}) {
    SCOPED_TRACE(records);
    TestClock clock;
    ProgressPacing pacing = clock.Pacing(kPercentLoaded);
    std::string every_line = kPercentLoaded, paced = kPercentLoaded;
    std::vector<int> written;
    int passes = 0;
    for (const int percent : RecordPercents(records)) {
      WritePercent(every_line, percent);
      const ProgressPacing::Step step = pacing.Next(RecordProgressLine(pacing.Line(), percent));
      if (step.write_line) {
        WritePercent(paced, percent);
        written.push_back(percent);
      }
      if (step.process_events) ++passes;
      ASSERT_EQ(paced, every_line);
      ASSERT_EQ(pacing.Line(), paced);
    }
    // Each distinct percent once, the first always.
    std::vector<int> distinct = RecordPercents(records);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(written, distinct);
    EXPECT_EQ(passes, static_cast<int>(distinct.size()));
  }
}

}  // namespace
