// The stand-in owner of a message log window.
#include "log_owner_window.h"

#include "listed_device.h"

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
    : index_(index), station_name_(station_name) {
  Create(nullptr, wxID_ANY, station_name);
  log_ = new CountingLogViewer(*this);
}

bool LogOwnerWindow::NamesItsDevice() const { return ListedDevice(index_).IsListed(); }

LogOwnerWindow::~LogOwnerWindow() {
  if (log_) log_->Destroy();
}

}  // namespace guitest
