// Component upload: an announcement opens a component, its flash records are checked and kept in
// order, and the finishing total (the record checksums since the update began) closes it. The
// kept image leaves with the finishing reply, whether its total matched or not.
#include "peer/command_handlers.h"
#include "peer/firmware_requests.h"
#include "peer/statuses.h"

namespace peer {

// An announcement replaces any open upload and drops its bytes; update_total restarts at zero
// unless the previous finish set update_continues, so an accepted component's total carries into
// the next one.
CommandReply AnnounceComponent(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<ComponentWords> component = ParseComponent(body);
  if (!component) return StatusReply(status::malformed);
  FirmwareState& firmware = device.firmware;
  if (!firmware.update_continues) firmware.update_total = 0;
  firmware.update_continues = false;
  firmware.upload = ComponentUpload{.component = *component, .image = {}, .records = 0};
  return StatusReply(status::ok);
}

CommandReply TakeFlashRecord(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<FlashRecord> record = ParseFlashRecord(body);
  if (!record) return StatusReply(status::malformed);
  FirmwareState& firmware = device.firmware;
  // records_received counts every well-formed record, even one that is out of order or has a bad
  // checksum; with silent_after_records = 3, the third such record sets silenced, and this call
  // still returns that record's status.
  const std::optional<std::uint32_t> silent_after = device.config.faults.silent_after_records;
  if (silent_after && ++firmware.records_received >= *silent_after) device.silenced = true;
  if (!firmware.upload) return StatusReply(status::out_of_order);
  if (!record->ChecksumOk()) return StatusReply(status::bad_checksum);
  ComponentUpload& upload = *firmware.upload;
  upload.image.insert(upload.image.end(), record->bytes.begin(), record->bytes.end());
  ++upload.records;
  // The total sums record checksums, not image bytes; only records that were accepted add to it.
  firmware.update_total += record->checksum;
  return StatusReply(status::ok);
}

CommandReply FinishComponent(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<std::uint32_t> total = ParseTotal(body);
  if (!total) return StatusReply(status::malformed);
  FirmwareState& firmware = device.firmware;
  if (!firmware.upload) return StatusReply(status::out_of_order);
  // images_kept is incremented first, so the first kept image has sequence 1.
  KeptImage image{.device = device.config.rmp_address,
                  .sequence = ++firmware.images_kept,
                  .kind = ImageKind::component,
                  .component = firmware.upload->component,
                  .bytes = std::move(firmware.upload->image),
                  .pieces = firmware.upload->records,
                  .summed_total = firmware.update_total,
                  .received_total = *total};
  // The upload closes whatever the total, so a second finish without a new announcement gets
  // out_of_order.
  firmware.upload.reset();
  // Only an Accepted image lets the next announcement keep the running total; otherwise that total
  // restarts at zero.
  firmware.update_continues = image.Accepted();
  CommandReply reply = StatusReply(image.Accepted() ? status::ok : status::wrong_total);
  reply.image = std::move(image);
  return reply;
}

}  // namespace peer
