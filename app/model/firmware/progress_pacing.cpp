// The pacing of a firmware update's progress lines, event processing and drawing.
#include "model/firmware/progress_pacing.h"

#include <utility>

ProgressPacing::ProgressPacing(std::string line, std::function<Clock::time_point()> now)
    : line_(std::move(line)), now_(std::move(now)) {}

ProgressPacing::Step ProgressPacing::Next(std::string line) {
  const Clock::time_point now = now_();
  Step step;
  // A line is written on the first call and whenever it differs from the last one written.
  step.write_line = first_ || line != line_;
  // Events are processed with every written line, and otherwise once kEventInterval has passed
  // since they were last processed.
  step.process_events = step.write_line || now - last_processed_ >= kEventInterval;
  if (step.write_line) {
    line_ = std::move(line);
    first_ = false;
  }
  if (step.process_events) last_processed_ = now;
  return step;
}

DrawingPacing::DrawingPacing(std::function<Clock::time_point()> now) : now_(std::move(now)) {}

bool DrawingPacing::Due() {
  const Clock::time_point now = now_();
  // The first call always draws; later calls draw only when kEventInterval has passed since the
  // last drawing.
  if (last_drawn_ && now - *last_drawn_ < ProgressPacing::kEventInterval) return false;
  last_drawn_ = now;
  return true;
}
