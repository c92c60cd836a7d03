// A stand-in for a device's configuration window: a real frame that records what the device list
// window asks of it, into a log that outlives the window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "windows/unit_window.h"

namespace guitest {

struct StandInLog {
  std::vector<int> indexes;  // every SetIndex, in order
  int comparisons = 0;
  int raised = 0;
  int shown = 0;
  bool destroyed = false;  // the toolkit deleted the window
};

class StandInUnitWindow : public UnitWindow {
 public:
  explicit StandInUnitWindow(bool display_up_to_date = true);
  ~StandInUnitWindow() override;

  // Valid after the window is gone.
  std::shared_ptr<const StandInLog> Log() const { return log_; }
  void SetDisplayUpToDate(bool up_to_date) { up_to_date_ = up_to_date; }
  // Runs `body` as a handler of the window that asks for a rescan runs.
  void RunAsRescanningHandler(const std::function<void()>& body);

  void SetIndex(int index) override;
  bool DisplayEqualsUnitValues() override;
  // At the last index given, 0 before any.
  const DeviceHandle& Device() const override { return device_; }
  wxString StationName() const override { return "stand-in"; }
  void Raise() override;
  bool Show(bool show = true) override;

 private:
  std::shared_ptr<StandInLog> log_ = std::make_shared<StandInLog>();
  bool up_to_date_;
  DeviceHandle device_{0};
};

}  // namespace guitest
