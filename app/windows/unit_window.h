// What the device list window and the message log window need of a device's configuration window,
// and the hook through which the list has one opened. QuorvelConfigFrame derives from this frame.
#pragma once

#include <functional>

#include <wx/frame.h>
#include <wx/string.h>

#include "model/device/device_handle.h"

class UnitWindow : public wxFrame {
 public:
  // The device's new position in the sorted device list after a rescan.
  virtual void SetIndex(int index) = 0;
  // Whether every value the window shows equals the value in its rows, which hold what was last
  // read from or written to the device.
  virtual bool DisplayEqualsUnitValues() = 0;
  // The one way to the device for the window and its log window: every request goes through it,
  // with the device's position of that moment, since a rescan may have moved the device, and
  // only while that position still names the window's device.
  virtual const DeviceHandle& Device() const = 0;
  // The device's station name as copied when the window was built; the window's titles and its
  // log window's titles start with it. Answered already while the window is being built.
  virtual wxString StationName() const = 0;

  // For the list, once a rescan no longer finds the window's device: the window is destroyed, at
  // once, or, while a handler of its own that asked for the rescan still runs, as that handler
  // returns, so that the handler has the window and its log window whole to its end.
  void DestroyForLostDevice();

 protected:
  // Held by a handler of the window for its whole run when it asks the list for a rescan, which
  // may find the device gone ("Update and Reset Unit" restarts the device right before it). A
  // destruction asked for meanwhile is done when the scope ends. Handlers do not nest: nothing
  // dispatches events during such a handler.
  class RescanningHandler {
   public:
    explicit RescanningHandler(UnitWindow& window);
    ~RescanningHandler();
    RescanningHandler(const RescanningHandler&) = delete;
    RescanningHandler& operator=(const RescanningHandler&) = delete;

   private:
    UnitWindow& window_;
  };

 private:
  bool in_rescanning_handler_ = false;
  bool device_lost_ = false;
};

// Opens the configuration window of the listed device at `index`, which has none yet. The window
// it builds reaches the list through the list's AdoptUnitWindow, once, before anything else can
// run; when the user gives up, no window is built.
using UnitWindowOpener = std::function<void(int index)>;
