// The stand-in owner of a message log window.
#include "log_owner_window.h"

namespace guitest {

void CountingLogViewer::Raise() {
  ++raised;
  LogViewer::Raise();
}

bool CountingLogViewer::Show(bool show) {
  if (show) ++shown;
  return LogViewer::Show(show);
}

LogOwnerWindow::LogOwnerWindow(int index, const wxString& station_name)
    : device_(index), station_name_(station_name) {
  Create(nullptr, wxID_ANY, station_name);
  log_ = new CountingLogViewer(*this);
}

LogOwnerWindow::~LogOwnerWindow() {
  if (log_) log_->Destroy();
}

}  // namespace guitest
