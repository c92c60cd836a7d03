// The firmware update's log texts and the progress-line timings.
#include "progress_timing.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <wx/string.h>

#include "median.h"
#include "model/firmware/firmware_texts.h"
#include "windows/log_viewer.h"
#include "windows/pending_events.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures on the steady clock, so a change of the wall clock during a line cannot stretch or
// shorten its seconds.
double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The lines that come before a component's first record.
void WriteComponentStart(LogViewer& log, int component) {
  log.AppendText(wxString::Format("Sending component number %d\n", component), true);
  log.AppendText("Preparing Unit for Component...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.AppendText("Sending Component to Unit...\n", true);
  log.AppendText("Percent Loaded :   ", true);
}

// The lines that follow a component's last record.
void WriteComponentEnd(LogViewer& log) {
  log.AppendText("\nFinalizing component transfer...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
}

void WriteProgress(LogViewer& log, int percent) {
  // Takes the two characters last written off the log before the new percent text goes in, so a
  // run of progress lines rewrites the same place instead of adding to it.
  log.Backspace(2);
  log.AppendText(RecordPercentText(percent), true);
}

}  // namespace

// Leaves the log just after component 4's opening texts, so the first timed line backspaces into
// "Percent Loaded :   " as a real update's first record would.
void WriteEarlierComponents(LogViewer& log) {
  log.SetLog("Openning firmware data file ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.SetLog("Getting component information ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  log.AppendText("Building update list ...", true);
  log.AppendText("\t\t\tSUCCESS\n", true);
  for (int component = 1; component <= 3; ++component) {
    WriteComponentStart(log, component);
    // Each earlier component is shown finished: its last two characters replaced by "100", then
    // its closing texts.
    log.Backspace(2);
    log.AppendText("100", true);
    WriteComponentEnd(log);
  }
  WriteComponentStart(log, 4);
}

std::vector<double> TimeProgressLines(LogViewer& log, int lines, int records_per_component) {
  // A count of 0 makes every line a record of one component, so it never closes; with 2,000 lines
  // and 10 per component, the percent for record 3 is 3 * 100 / 10 = 30.
  const int per_component = records_per_component > 0 ? records_per_component : lines;
  // Components 1 to 4 are already in the log, so the first one opened here is 5.
  int component = 4;
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(lines));
  for (int line = 1; line <= lines; ++line) {
    const int record = (line - 1) % per_component + 1;
    const auto start = Clock::now();
    WriteProgress(log, record * 100 / per_component);
    // The dispatch is inside the timed span, so a line's figure includes the layout and painting
    // its change causes.
    DispatchPendingEvents();
    seconds.push_back(Seconds(start));
    // Closing and opening texts are written outside the timed span, and their events are
    // dispatched here so they are not charged to the next line; 2,000 lines of 10 records give 199
    // such changes.
    if (record == per_component && line < lines) {
      WriteComponentEnd(log);
      WriteComponentStart(log, ++component);
      DispatchPendingEvents();
    }
  }
  return seconds;
}

double MedianEndingAt(const std::vector<double>& values, int last, int window) {
  // `last` is 1-based and exclusive as an index: last 100 with window 100 takes indices 0 to 99.
  // It must lie between 1 and values.size().
  const int first = std::max(0, last - window);
  return bench::Median(std::vector<double>(values.begin() + first, values.begin() + last));
}

double MeanEndingAt(const std::vector<double>& values, int last, int window) {
  const int first = std::max(0, last - window);
  return std::accumulate(values.begin() + first, values.begin() + last, 0.0) / (last - first);
}
