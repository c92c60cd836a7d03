// A configuration window's firmware update: from a release file or a QD image file, the way the
// device takes, every step and its outcome reported in the window's message log.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "model/device/device_handle.h"
#include "records/component.h"
#include "windows/pending_events.h"

class LogViewer;
struct rmu_file;

// Works on what it is given: the window's device, its message log and the firmware major version
// the device reported when the window was built. The window outlives it.
class FirmwareUpdate {
 public:
  FirmwareUpdate(const DeviceHandle& device, LogViewer& log, int firmware_major)
      : device_(device), log_(log), firmware_major_(firmware_major) {}

  // Chooses the way the device takes and runs it. One update runs at a time in the utility: a
  // second start while one runs does nothing. While it runs, no window of the utility takes
  // input and the busy cursor shows.
  void Run(const wxString& path);
  // The update from a release file: the listed components sent, then the restart.
  void FromReleaseFile(const wxString& path);
  // The update from a QD image file: the image erased, written and finalized, then the restart.
  void FromQdImageFile(const wxString& path);

 private:
  bool SendListedComponents(rmu_file& file);
  bool SendComponent(rmu_file& file, const component& comp, int number, std::uint32_t& total);
  bool SendRecords(rmu_file& file, const component& comp, std::uint32_t& total);
  void RestartUpdatedUnit();
  bool FlashQdImage();

  const DeviceHandle& device_;
  LogViewer& log_;
  int firmware_major_;
  // After every line the update writes, the pending events; the layout and drawing as they are
  // due.
  UpdatePasses passes_;
};
