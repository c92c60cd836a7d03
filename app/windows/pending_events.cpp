// The nested event pump.
#include "pending_events.h"

#include <wx/app.h>

void DispatchPendingEvents() {
  while (wxTheApp->Pending()) wxTheApp->Dispatch();
}
