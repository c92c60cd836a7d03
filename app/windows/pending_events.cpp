// The nested event pump.
#include "windows/pending_events.h"

#include <utility>

#include <wx/app.h>

void DispatchPendingEvents() {
  while (wxTheApp->Pending()) wxTheApp->Dispatch();
}

void PacedProgress::Step(std::string line, const std::function<void()>& write) {
  const ProgressPacing::Step step = pacing_.Next(std::move(line));
  if (step.write_line) write();
  if (step.process_events) DispatchPendingEvents();
}
