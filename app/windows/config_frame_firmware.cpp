// Firmware update: the choice between a release file and a QD image file, and the time while an
// update runs, during which nothing else may start.
#include <wx/utils.h>

#include "config_frame.h"
#include "device_commands.h"

namespace {

// The device that answers this component query takes release files.
constexpr std::uint8_t kHardwareComponentSelector = 72;

const char no_way_first[] = "ERROR: this version of your firmware";
const char no_way_second[] = "is not able to upgrade using this utility.\n";
const char no_way_third[] = "Please, use the command line utility to upgrade first\n";

}  // namespace

// The update dispatches the pending events after every progress line, so the handler of any
// click, menu command or close box would run in its middle: a second update (the QD reader is
// the utility's one), a request between two records, a rescan or an exit. While it runs, no
// window takes user input (a disabled top-level window ignores all three), except the log
// window, which keeps its text readable and scrollable but has its menu turned off. A window
// that something destroys meanwhile is only queued by the toolkit, and deleted at idle time,
// which that event processing never reaches: after the update's handler has returned.
class QuorvelConfigFrame::UpdateRun {
 public:
  static bool Running() { return running_; }

  explicit UpdateRun(LogViewer& log) : log_(log), input_off_(&log) {
    running_ = true;
    log_.EnableMenu(false);
  }
  ~UpdateRun() {
    log_.EnableMenu(true);
    running_ = false;
  }
  UpdateRun(const UpdateRun&) = delete;
  UpdateRun& operator=(const UpdateRun&) = delete;

 private:
  static inline bool running_ = false;
  LogViewer& log_;
  wxWindowDisabler input_off_;
};

void QuorvelConfigFrame::UploadFirmware(const wxString& path) {
  if (UpdateRun::Running()) return;
  const UpdateRun run(*log_window_);
  component hardware;
  if (ToDevice([&](int index) {
        return QUOR_GetComponent(index, Password(), hardware, kHardwareComponentSelector);
      }) == 0) {
    UploadRQNFirmware(path);
  } else if (firmware_major_ > 0) {
    Upload68KFirmware(path);
  } else {
    log_window_->SetLog(no_way_first, false);
    log_window_->AppendText(no_way_second, false);
    log_window_->AppendText(no_way_third, true);
  }
}
