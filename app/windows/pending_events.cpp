// The nested event pump.
#include "windows/pending_events.h"

#include <utility>

#include <wx/app.h>

#include "pages/gtk_calls.h"

namespace {

// Empty until SetEventPassHook gives one; while empty, PassEnded does nothing.
std::function<void()> pass_hook;

void PassEnded() {
  if (pass_hook) pass_hook();
}

}  // namespace

void DispatchPendingEvents() {
  while (wxTheApp->Pending()) wxTheApp->Dispatch();
  PassEnded();
}

void SetEventPassHook(std::function<void()> hook) { pass_hook = std::move(hook); }

void UpdatePasses::Pass() {
  if (drawing_.Due()) {
    DispatchPendingEvents();
    // DispatchPendingEvents has already run the hook, so falling through would run it twice for
    // one pass.
    return;
  }
  // Layout and drawing stay pending for a later pass or the program's own event loop.
  DispatchEventsBeforeLayout();
  PassEnded();
}

void PacedProgress::Step(std::string line, const std::function<void()>& write) {
  const ProgressPacing::Step step = pacing_.Next(std::move(line));
  if (step.write_line) write();
  if (step.process_events) passes_.Pass();
}
