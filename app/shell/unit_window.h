// What the device list window needs of a device's configuration window, and the hook through which
// it has one opened. The configuration window (QuorvelConfigFrame) derives from this frame.
#pragma once

#include <functional>

#include <wx/frame.h>

class UnitWindow : public wxFrame {
 public:
  // The device's new position in the sorted device list after a rescan.
  virtual void SetIndex(int index) = 0;
  // Whether every value the window shows equals the value in its rows, which hold what was last
  // read from or written to the device.
  virtual bool DisplayEqualsUnitValues() = 0;
};

// Opens the configuration window of the listed device at `index`, which has none yet, and answers
// it, or answers none when no window opens (the user gave up, or nothing can be opened yet).
using UnitWindowOpener = std::function<UnitWindow*(int index)>;
