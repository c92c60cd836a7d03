// Letting the toolkit handle what is pending in the middle of a long operation, and a firmware
// update's progress lines paced with it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "model/firmware/progress_pacing.h"

// While the application reports pending events, dispatches the next one: every handler of every
// window may run meanwhile.
void DispatchPendingEvents();

// At the end of every pass of the nested event processing, a full one or one that leaves the
// layout and drawing for later, `hook` runs when given: the GUI tests look at the windows as each
// pass leaves them. An empty hook ends that.
void SetEventPassHook(std::function<void()> hook);

// The progress line of one component or QD image, written and followed by the pending events as
// ProgressPacing rules: the log shows after every step what it would with every line written.
class PacedProgress {
 public:
  // `line` is the line as the log shows it before the first step; a QD image's lines replace
  // the whole log, whose last line nothing needs.
  explicit PacedProgress(std::string line = {}) : pacing_(std::move(line)) {}

  // The step of one record or block whose line reads `line`: `write` puts it into the log only
  // when that changes what the log shows, the events are dispatched after it, and without it
  // when they are due; the layout and drawing with them when theirs are.
  void Step(std::string line, const std::function<void()>& write);
  // The line as the log shows it.
  const std::string& Line() const { return pacing_.Line(); }

 private:
  ProgressPacing pacing_;
};
