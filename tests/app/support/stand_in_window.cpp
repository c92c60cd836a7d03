// The stand-in configuration window.
#include "stand_in_window.h"

namespace guitest {

StandInUnitWindow::StandInUnitWindow(bool display_up_to_date) : up_to_date_(display_up_to_date) {
  Create(nullptr, wxID_ANY, "stand-in configuration window");
}

// The log is shared, so a test holding Log() sees the deletion after the window is gone.
StandInUnitWindow::~StandInUnitWindow() { log_->destroyed = true; }

void StandInUnitWindow::SetIndex(int index) {
  log_->indexes.push_back(index);
  device_.MoveTo(index);
}

void StandInUnitWindow::RunAsRescanningHandler(const std::function<void()>& body) {
  // The guard lives exactly as long as the body runs and is released when it returns.
  const RescanningHandler rescanning(*this);
  body();
}

bool StandInUnitWindow::DisplayEqualsUnitValues() {
  ++log_->comparisons;
  return up_to_date_;
}

void StandInUnitWindow::Raise() {
  ++log_->raised;
  // Counted first, then the real frame is raised.
  UnitWindow::Raise();
}

bool StandInUnitWindow::Show(bool show) {
  if (show) ++log_->shown;
  return UnitWindow::Show(show);
}

}  // namespace guitest
