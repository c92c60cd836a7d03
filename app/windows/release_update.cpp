// Firmware update from a release file: the device's components, the update list the file gives
// for them, each listed component announced, sent record by record and finished, then the
// restart. Every step and its outcome goes into the message log.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "model/firmware/firmware_texts.h"
#include "records/rmu_file.h"
#include "rmp/component_upload.h"
#include "rmp/device_commands.h"
#include "windows/firmware_update.h"
#include "windows/log_viewer.h"
#include "windows/pending_events.h"

namespace {

// The device's components that the release tree is walked with, in this order.
constexpr std::array<std::uint8_t, 4> kComponentSelectors = {72, 84, 96, 108};

const char opening[] = "Openning firmware data file ...";
const char succeeded[] = "\t\t\tSUCCESS\n";
const char failed[] = "\t\t\tFAIL\n";
const char* const old_format[] = {
    "ERROR: Unable to open firmware file!\n",
    "\tThis update utility can not read the format of\n",
    "\tthis old firmware file.  Please contact technical\n",
    "\tsupport for an older update utility.\n",
};
const char no_release[] = "ERROR: The specified file does not contain a valid release.\n";
const char getting_components[] = "Getting component information ...";
const char no_components[] = "ERROR: Unable to get Hardware component info from the device\n";
const char building_list[] = "Building update list ...";
const char* const nothing_required[] = {
    "\n",
    "INFO: This firmware file does not contain any required",
    "updates for your product.\n",
    "\n",
};
const char sending_number[] = "Sending component number ";
const char not_in_file[] = "  WARNING: Component not found in RMU!  Skipping Component.\n";
const char preparing[] = "Preparing Unit for Component...";
const char rejected[] = "\t\t\tREJECT\n";
const char sending[] = "Sending Component to Unit...\n";
const char percent_loaded[] = "Percent Loaded :   ";
const char timed_out[] = "\nTimed out waiting for Unit, exiting\n";
const char upload_failed[] = "\nUpload failed, exiting...\n";
const char read_error[] = "Unexpected RMU Read Error\n";
const char finalizing[] = "\nFinalizing component transfer...";
const char finish_failed[] = "QUOR_FinishComponentUpload returned with error";
const char restarting[] = "Restarting unit...";

// Lines that the log shows only once the last of them is in.
void AppendShowingLast(LogViewer& log, std::span<const char* const> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) log.AppendText(lines[i], i + 1 == lines.size());
}

}  // namespace

void FirmwareUpdate::FromReleaseFile(const wxString& path) {
  log_.SetLog(opening, true);
  std::unique_ptr<rmu_file> file;
  const int opened = RMU_OpenFile(path.fn_str(), file);
  if (opened != RMU_OK) {
    log_.SetLog(failed, true);
    if (opened == RMU_OLD_MAGIC)
      AppendShowingLast(log_, old_format);
    else if (opened == RMU_BAD_MAGIC)
      log_.AppendText(no_release, true);
    passes_.Pass();
    return;
  }
  log_.AppendText(succeeded, true);
  passes_.Pass();
  if (SendListedComponents(*file)) RestartUpdatedUnit();
  RMU_CloseFile(std::move(file));
}

// True when every listed component was sent or skipped: only then is the device restarted.
bool FirmwareUpdate::SendListedComponents(rmu_file& file) {
  log_.SetLog(getting_components, true);
  std::array<component, kComponentSelectors.size()> device;
  for (std::size_t i = 0; i < device.size(); ++i) {
    if (device_.Send([&](int index, const char* password) {
          return QUOR_GetComponent(index, password, device[i], kComponentSelectors[i]);
        }) != 0) {
      log_.AppendText(no_components, true);
      passes_.Pass();
      return false;
    }
  }
  log_.AppendText(succeeded, true);
  log_.AppendText(building_list, true);
  passes_.Pass();
  std::vector<component> list;
  if (RMU_GetCompList(file, device, list) != RMU_OK) {
    log_.AppendText(failed, true);
    return false;
  }
  log_.AppendText(succeeded, true);
  passes_.Pass();
  if (list.empty()) {
    AppendShowingLast(log_, nothing_required);
    passes_.Pass();
    return true;
  }
  // Each finishing request carries the checksums of every record sent since the update began.
  std::uint32_t total = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!SendComponent(file, list[i], static_cast<int>(i) + 1, total)) return false;
  return true;
}

// False when the update stops; a component that the file does not hold is skipped.
bool FirmwareUpdate::SendComponent(rmu_file& file, const component& comp, int number,
                                   std::uint32_t& total) {
  log_.AppendText(sending_number, false);
  log_.AppendText(wxString::Format("%d", number), false);
  log_.AppendText("\n", true);
  passes_.Pass();
  if (RMU_SeekComp(file, comp) != RMU_OK) {
    log_.AppendText(not_in_file, true);
    return true;
  }
  log_.AppendText(preparing, true);
  passes_.Pass();
  if (device_.Send([&](int index, const char* password) {
        return QUOR_StartComponentUpload(index, password, comp);
      }) != 0) {
    log_.AppendText(rejected, true);
    passes_.Pass();
    return false;
  }
  log_.AppendText(succeeded, true);
  log_.AppendText(sending, true);
  passes_.Pass();
  log_.AppendText(percent_loaded, true);
  if (!SendRecords(file, comp, total)) return false;
  log_.AppendText(finalizing, true);
  passes_.Pass();
  if (device_.Send([&](int index, const char* password) {
        return QUOR_FinishComponentUpload(index, password, total);
      }) != 0) {
    log_.AppendText(failed, false);
    log_.AppendText(finish_failed, true);
    passes_.Pass();
    return false;
  }
  log_.AppendText(succeeded, true);
  passes_.Pass();
  return true;
}

// The component's records until its stream ends; false when the update stops. A stream that
// runs past the end of the file ends in a short record, never in a finished component.
bool FirmwareUpdate::SendRecords(rmu_file& file, const component& comp, std::uint32_t& total) {
  PacedProgress progress(passes_, percent_loaded);
  mrec record;
  int percent = 0;
  int read;
  while ((read = RMU_ReadFlashData(file, comp, record, percent)) == RMU_OK) {
    // Back in network order, the record goes out exactly as the file stores it.
    const mrec_wire wire = mrec_to_wire(record);
    const std::uint8_t sent = device_.Send([&](int index, const char* password) {
      return QUOR_UploadMREC(index, password, wire);
    });
    if (sent != 0) {
      log_.AppendText(sent == QUOR_EXCHANGE_FAILED ? timed_out : upload_failed, true);
      passes_.Pass();
      return false;
    }
    // The line ends in the percent of the latest record.
    progress.Step(RecordProgressLine(progress.Line(), percent), [&] {
      log_.Backspace(kRecordPercentPlaces);
      log_.AppendText(RecordPercentText(percent), true);
    });
    total += record.checksum;
  }
  if (read != RMU_END_OF_COMP) {
    log_.AppendText(read_error, true);
    passes_.Pass();
    return false;
  }
  return true;
}

void FirmwareUpdate::RestartUpdatedUnit() {
  log_.AppendText(restarting, true);
  passes_.Pass();
  if (device_.Send(QUOR_ResetQuor) != 0) {
    log_.AppendText(failed, true);
    return;
  }
  log_.AppendText(succeeded, true);
  passes_.Pass();
}
