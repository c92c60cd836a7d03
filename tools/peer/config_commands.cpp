// Configuration read, write and factory defaults, and restart. Reads answer each row's value and a
// NUL in request order; a key the device does not have answers an empty value. Writes add rows the
// device does not have yet.
#include <algorithm>

#include "peer/codec.h"
#include "peer/command_handlers.h"
#include "peer/config_requests.h"
#include "peer/factory_config.h"
#include "peer/statuses.h"

namespace peer {

CommandReply Restart(DeviceState&, std::span<const std::uint8_t>) {
  CommandReply reply = StatusReply(status::ok);
  reply.restart = true;
  return reply;
}

CommandReply ReadConfig(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<std::vector<RowAddress>> rows = ParseReadRows(body);
  if (!rows) return StatusReply(status::malformed);
  const ConfigStore& store = Store(device);
  CommandReply reply;
  for (const RowAddress& row : *rows) {
    const std::string_view value = store.Get(row).value_or("");
    reply.data.insert(reply.data.end(), value.begin(), value.end());
    reply.data.push_back(0);
  }
  reply.data.resize(std::min(reply.data.size(), kMaxReplyData));
  return reply;
}

CommandReply WriteConfig(DeviceState& device, std::span<const std::uint8_t> body) {
  const std::optional<std::vector<WrittenRow>> rows = ParseWriteRows(body);
  if (!rows) return StatusReply(status::malformed);
  ConfigStore& store = Store(device);
  for (const WrittenRow& row : *rows) store.Set(row.address, row.value);
  return StatusReply(status::ok);
}

CommandReply RestoreFactoryConfig(DeviceState& device, std::span<const std::uint8_t>) {
  device.store = FactoryConfig(device.config);
  return StatusReply(status::ok);
}

}  // namespace peer
