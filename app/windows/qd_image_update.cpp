// Firmware update from a QD image file, for the older devices: the image erased, the file's code
// blocks written one by one, the image finalized with their total, then the restart.
#include <array>
#include <cstdio>
#include <string>

#include "model/firmware/firmware_texts.h"
#include "rmp/device_commands.h"
#include "rmp/qd_image.h"
#include "windows/firmware_update.h"
#include "windows/log_viewer.h"
#include "windows/pending_events.h"

namespace {

const char cannot_open[] = "ERROR. Cannot open firmware file :";
const char cannot_erase[] = "Unable to erase QD Image!\n";
const char blocks_done[] = "\nDone.\n";
const char finalize_failed[] = "\nError finalizing image.  New image may not work.\n";
const char read_failed[] = "Error reading image from file.\n";
const char reset_failed[] = "Error resetting the QD.\n";
const char reset_succeeded[] = "\nUpload and reset successful\n";

}  // namespace

void FirmwareUpdate::FromQdImageFile(const wxString& path) {
  // Filled by the open; nothing reads them afterwards.
  qd_id83_record id83;
  qd_id_list id21;
  if (QUOR_OpenQDImageFile(path.fn_str(), &id83, &id21, nullptr, nullptr, nullptr, nullptr,
                           nullptr) != 0) {
    log_.SetLog(cannot_open, true);
    log_.AppendText(path, false);
    log_.AppendText("\n", true);
    return;
  }
  const bool flashed = FlashQdImage();
  QUOR_CloseQDImageFile();
  if (!flashed) return;
  if (device_.Send(QUOR_ResetQuor) != 0)
    log_.AppendText(reset_failed, true);
  else
    log_.AppendText(reset_succeeded, true);
}

// True once the image was finalized; every failure has replaced the log with its reason.
bool FirmwareUpdate::FlashQdImage() {
  if (device_.Send(QUOR_EraseQDImage) != 0) {
    log_.SetLog(cannot_erase, true);
    return false;
  }
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  PacedProgress progress(passes_);
  int percent = 0;
  for (;;) {
    const std::uint8_t read = QUOR_ReadQDImageCodeBlock(block, &percent);
    if (read == QD_END_OF_BLOCKS) {
      std::fputs(blocks_done, stdout);
      if (device_.Send(QUOR_FinalizeQDImage) == 0) return true;
      log_.SetLog(finalize_failed, true);
      return false;
    }
    if (read != 0) {
      log_.SetLog(read_failed, true);
      return false;
    }
    const std::uint8_t written =
        device_.Send([&](int index) { return QUOR_WriteFlashData(index, block); });
    if (written != 0) {
      log_.SetLog(QdWriteFailureText(written), true);
      return false;
    }
    const std::string line = BlockPercentText(percent);
    progress.Step(line, [&] { log_.SetLog(line, true); });
  }
}
