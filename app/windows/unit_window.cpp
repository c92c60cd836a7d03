// The destruction of a configuration window whose device a rescan no longer found.
#include "windows/unit_window.h"

void UnitWindow::DestroyForLostDevice() {
  if (in_rescanning_handler_)
    device_lost_ = true;
  else
    Destroy();
}

UnitWindow::RescanningHandler::RescanningHandler(UnitWindow& window) : window_(window) {
  window_.in_rescanning_handler_ = true;
}

UnitWindow::RescanningHandler::~RescanningHandler() {
  window_.in_rescanning_handler_ = false;
  if (window_.device_lost_) window_.Destroy();
}
