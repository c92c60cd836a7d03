// Firmware update: the choice between a release file and a QD image file, and the time while an
// update runs, during which nothing else may start.
#include "windows/firmware_update.h"

#include <wx/utils.h>

#include "pages/gtk_calls.h"
#include "rmp/device_commands.h"
#include "windows/log_viewer.h"

namespace {

// The device that answers this component query takes release files.
constexpr std::uint8_t kHardwareComponentSelector = 72;

const char no_way_first[] = "ERROR: this version of your firmware";
const char no_way_second[] = "is not able to upgrade using this utility.\n";
const char no_way_third[] = "Please, use the command line utility to upgrade first\n";

// The update dispatches the pending events after every progress line, so the handler of any
// click, key, menu command or close box would run in its middle: a second update (the QD reader
// is the utility's one), a request between two records, a rescan or an exit. While it runs, the
// input grab sends all input nowhere while the windows keep their look (greying them all would
// redraw them twice per update) and keep being drawn, the log window with its progress; the busy
// cursor tells why. A window that something destroys meanwhile is only queued by the toolkit and
// deleted at idle time, which the update's event processing never reaches: after the update's
// handler has returned.
class UpdateRun {
 public:
  static bool Running() { return running_; }

  UpdateRun() { running_ = true; }
  ~UpdateRun() { running_ = false; }
  UpdateRun(const UpdateRun&) = delete;
  UpdateRun& operator=(const UpdateRun&) = delete;

 private:
  static inline bool running_ = false;
  wxBusyCursor busy_;
  InputGrab grab_;
};

}  // namespace

void FirmwareUpdate::Run(const wxString& path) {
  if (UpdateRun::Running()) return;
  const UpdateRun run;
  component hardware;
  if (device_.Send([&](int index, const char* password) {
        return QUOR_GetComponent(index, password, hardware, kHardwareComponentSelector);
      }) == 0) {
    FromReleaseFile(path);
  } else if (firmware_major_ > 0) {
    FromQdImageFile(path);
  } else {
    log_.SetLog(no_way_first, false);
    log_.AppendText(no_way_second, false);
    log_.AppendText(no_way_third, true);
  }
}
