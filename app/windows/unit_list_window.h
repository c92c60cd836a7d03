// What a configuration window asks of the device list window that opened it: a rescan after
// "Update and Reset Unit", and the user guide, as the list's Help button opens it.
#pragma once

class UnitListWindow {
 public:
  // 0, or 1 when a discovery run failed, with the rows and windows left as they were.
  virtual int Scan() = 0;
  virtual void DisplayHelp() = 0;

 protected:
  ~UnitListWindow() = default;
};
