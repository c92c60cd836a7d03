// A stand-in for the configuration window that owns a message log window: a real frame whose
// device index and station name the test sets, with a log window that counts its raises.
#pragma once

#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>

#include "windows/log_viewer.h"
#include "windows/unit_window.h"

namespace guitest {

// The product's log window, counting how often it was shown and raised.
class CountingLogViewer : public LogViewer {
 public:
  using LogViewer::LogViewer;
  void Raise() override;
  bool Show(bool show = true) override;

  int raised = 0;
  int shown = 0;  // calls that asked to show it
};

class LogOwnerWindow : public UnitWindow {
 public:
  // Builds the owned log window, as the configuration window does, once the name is in place.
  LogOwnerWindow(int index, const wxString& station_name);
  ~LogOwnerWindow() override;

  CountingLogViewer& Log() const { return *log_; }

  // The device listed at `index` now, whatever device the window had before.
  void SetIndex(int index) override { device_ = DeviceHandle(index); }
  bool DisplayEqualsUnitValues() override { return true; }
  const DeviceHandle& Device() const override { return device_; }
  wxString StationName() const override { return station_name_; }

 private:
  DeviceHandle device_;
  wxString station_name_;
  // Between tests every top-level window is destroyed, this one's log window perhaps first.
  wxWeakRef<CountingLogViewer> log_;
};

}  // namespace guitest
