// QD image flashing: an erase starts an image, each code block is kept in order and its checksum
// (the word at offset 1032) summed, and finalizing compares the requester's total with that sum.
// The kept image leaves with the finalizing reply, whether its total matched or not.
#include "peer/command_handlers.h"
#include "peer/firmware_requests.h"
#include "peer/statuses.h"

namespace peer {

CommandReply EraseImage(DeviceState& device, std::span<const std::uint8_t>) {
  device.firmware.flash = QdFlash{};
  return StatusReply(status::ok);
}

CommandReply FlashBlock(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<std::uint32_t> checksum = BlockChecksum(body);
  if (!checksum) return StatusReply(status::malformed);
  std::optional<QdFlash>& flash = device.firmware.flash;
  if (!flash) return StatusReply(status::out_of_order);  // the flash was not erased
  flash->image.insert(flash->image.end(), body.begin(), body.end());
  flash->total += *checksum;
  ++flash->blocks;
  return StatusReply(status::ok);
}

CommandReply FinalizeImage(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<std::uint32_t> total = ParseTotal(body);
  if (!total) return StatusReply(status::malformed);
  FirmwareState& firmware = device.firmware;
  if (!firmware.flash) return StatusReply(status::out_of_order);
  KeptImage image{.device = device.config.rmp_address,
                  .sequence = ++firmware.images_kept,
                  .kind = ImageKind::qd,
                  .component = std::nullopt,
                  .bytes = std::move(firmware.flash->image),
                  .pieces = firmware.flash->blocks,
                  .summed_total = firmware.flash->total,
                  .received_total = *total};
  firmware.flash.reset();
  CommandReply reply = StatusReply(image.Accepted() ? status::ok : status::wrong_total);
  reply.image = std::move(image);
  return reply;
}

}  // namespace peer
