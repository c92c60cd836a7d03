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

// The passes of one firmware update's event processing: each dispatches the pending events, and
// the layout and drawing come with it when DrawingPacing has them due; otherwise they wait,
// pending, for a later pass or the program's own event loop once the update has returned.
class UpdatePasses {
 public:
  void Pass();

 private:
  DrawingPacing drawing_;
};

// The progress line of one component or QD image, written and followed by a pass of the update
// as ProgressPacing rules: the log shows after every step what it would with every line written.
class PacedProgress {
 public:
  // `line` is the line as the log shows it before the first step; a QD image's lines replace
  // the whole log, whose last line nothing needs.
  explicit PacedProgress(UpdatePasses& passes, std::string line = {})
      : passes_(passes), pacing_(std::move(line)) {}

  // The step of one record or block whose line reads `line`: `write` puts it into the log only
  // when that changes what the log shows, and a pass follows it, and without it when events
  // are due.
  void Step(std::string line, const std::function<void()>& write);
  // The line as the log shows it.
  const std::string& Line() const { return pacing_.Line(); }

 private:
  UpdatePasses& passes_;
  ProgressPacing pacing_;
};
