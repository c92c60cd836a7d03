// The pacing of a firmware update's progress lines and event processing.
#include "model/firmware/progress_pacing.h"

#include <utility>

ProgressPacing::ProgressPacing(std::string line, std::function<Clock::time_point()> now)
    : line_(std::move(line)), now_(std::move(now)) {}

ProgressPacing::Step ProgressPacing::Next(std::string line) {
  const Clock::time_point now = now_();
  Step step;
  step.write_line = first_ || line != line_;
  step.process_events = step.write_line || now - last_processed_ >= kEventInterval;
  if (step.write_line) {
    line_ = std::move(line);
    first_ = false;
  }
  if (step.process_events) last_processed_ = now;
  step.draw = step.process_events && (!last_drawn_ || now - *last_drawn_ >= kEventInterval);
  if (step.draw) last_drawn_ = now;
  return step;
}
