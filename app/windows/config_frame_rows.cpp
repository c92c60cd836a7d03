// The configuration window's exchanges with its device: the rows in requests of at most 20, the
// comparison of the display with them, and "Update and Reset Unit" with its validation, restart
// and rescan.
#include "windows/config_frame.h"
#include "model/rows/row_chunks.h"
#include "model/rows/row_comparison.h"
#include "pages/quorvel_notebook.h"
#include "rmp/device_commands.h"
#include "rmp/discovery.h"
#include "windows/unit_list_window.h"

namespace {

constexpr int kRowsPerRequest = 20;

const char validation_heading[] = "Syntax Errors while trying to update unit : \n\n";
const char update_succeeded[] = "Upload and reset successful\n";
const char update_failed[] =
    "Upload timed out\n Try to power cycle the unit and click again on Update Unit";

}  // namespace

// One direction of the row exchange: the request and the line that replaces the log when the
// device does not take it.
struct QuorvelConfigFrame::RowTransfer {
  std::uint8_t (*request)(int index, const char* password, quor_config* rows, int count);
  const char* failure;
};

const QuorvelConfigFrame::RowTransfer QuorvelConfigFrame::read_transfer_ = {
    QUOR_ReadConfig, "pbs reading config from unit \n"};
const QuorvelConfigFrame::RowTransfer QuorvelConfigFrame::write_transfer_ = {
    [](int index, const char* password, quor_config* rows, int count) {
      return QUOR_WriteConfig(index, password, rows, count);
    },
    "pbs writing config to unit \n"};

bool QuorvelConfigFrame::ReadPacket(quor_config* rows, int count, int chunk) {
  return TransferRows(rows, count, chunk, read_transfer_);
}

bool QuorvelConfigFrame::WritePacket(quor_config* rows, int count, int chunk) {
  return TransferRows(rows, count, chunk, write_transfer_);
}

// The first refusal ends it, and the chunks already done keep what they did.
bool QuorvelConfigFrame::TransferRows(quor_config* rows, int count, int chunk,
                                      const RowTransfer& transfer) {
  for (const RowChunk& part : RowChunks(count, chunk)) {
    const std::uint8_t status = device_.Send([&](int index, const char* password) {
      return transfer.request(index, password, rows + part.first, part.count);
    });
    if (status != 0) {
      log_window_->SetLog(transfer.failure, true);
      return false;
    }
  }
  return true;
}

bool QuorvelConfigFrame::ReadConfiguration() {
  if (!ReadPacket(UnitConfigArray(), UnitConfigSize(), kRowsPerRequest)) return false;
  notebook_->UpdateIpLabel();
  if (EncryptConfigArray() &&
      !ReadPacket(EncryptConfigArray(), EncryptConfigSize(), kRowsPerRequest))
    return false;
  return ReadPacket(RadioConfigArray(), RadioConfigSize(), kRowsPerRequest);
}

bool QuorvelConfigFrame::UpdateUnit() {
  SetConfigFromDisplay(0);
  if (!WritePacket(UnitConfigArray(), UnitConfigSize(), kRowsPerRequest)) return false;
  notebook_->UpdateIpLabel();
  if (EncryptConfigArray() &&
      !WritePacket(EncryptConfigArray(), EncryptConfigSize(), kRowsPerRequest))
    return false;
  if (!WritePacket(RadioConfigArray(), RadioConfigSize(), kRowsPerRequest)) return false;
  notebook_->PostUpdateActions();
  return true;
}

bool QuorvelConfigFrame::DisplayEqualsUnitValues() {
  notebook_->SetConfigFromDisplay(1);
  return RowsEqual(StaticUnitConfigArray(), UnitConfigArray(), UnitConfigSize()) &&
         RadioRowsEqual(StaticRadioConfigArray(), RadioConfigArray(), RadioConfigSize()) &&
         (!EncryptConfigArray() ||
          RowsEqual(StaticEncryptConfigArray(), EncryptConfigArray(), EncryptConfigSize()));
}

void QuorvelConfigFrame::OnRevert(wxCommandEvent&) { ShowConfig(); }

// The rescan may find the device gone (it is still restarting): the window and its log window
// then stay whole until the success line is written, and the window is destroyed as the handler
// returns.
void QuorvelConfigFrame::OnSetUnit(wxCommandEvent&) {
  const RescanningHandler rescanning(*this);
  if (!notebook_->ConfigIsValid()) {
    log_window_->PrependText(validation_heading, true);
    return;
  }
  if (!UpdateUnit()) {
    log_window_->SetLog(update_failed, true);
    return;
  }
  device_.Send(QUOR_ResetQuor);
  list_window_->Scan();
  log_window_->SetLog(update_succeeded, true);
}
