// The progress-line and Flush timings.
#include "progress_timing.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <wx/string.h>

#include "quorvel_app.h"
#include "log_viewer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

std::vector<double> TimeProgressLines(LogViewer& log, int lines) {
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(lines));
  for (int line = 1; line <= lines; ++line) {
    const auto start = Clock::now();
    log.Backspace(2);
    log.AppendText(wxString::Format("%2d", line * 100 / lines), true);
    wxGetApp().Flush();
    seconds.push_back(Seconds(start));
  }
  return seconds;
}

std::vector<double> TimeFlushes(int count) {
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    wxGetApp().Flush();
    seconds.push_back(Seconds(start));
  }
  return seconds;
}

double MedianEndingAt(const std::vector<double>& values, int last, int window) {
  const int first = std::max(0, last - window);
  std::vector<double> part(values.begin() + first, values.begin() + last);
  std::nth_element(part.begin(), part.begin() + part.size() / 2, part.end());
  return part[part.size() / 2];
}

double MeanEndingAt(const std::vector<double>& values, int last, int window) {
  const int first = std::max(0, last - window);
  return std::accumulate(values.begin() + first, values.begin() + last, 0.0) / (last - first);
}
