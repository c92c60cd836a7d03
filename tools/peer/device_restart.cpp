// Going down and coming back. A restart ends the session and any firmware update under way.
#include "peer/device_restart.h"

#include <string>

#include "peer/factory_config.h"
#include "peer/json_fields.h"
#include "peer/poll_reply.h"

namespace peer {
namespace {

// The poll reply with the written rows in force; rows that do not hold a usable value leave the
// configured identity as it is.
void BringUp(DeviceState& device) {
  device.down_until.reset();
  if (!device.store) return;  // nothing was ever written
  DeviceConfig shown = device.config;
  if (const auto ip = device.store->Get(IpRow()))
    shown.ip = ParseDottedQuad(std::string(*ip)).value_or(shown.ip);
  if (const auto station = device.store->Get(StationRow()))
    shown.station = station->substr(0, kStationWidth);
  device.poll_reply = PollReplyPacket(shown);
}

}  // namespace

void GoDown(DeviceState& device, Clock::time_point now) {
  device.down_until = now + device.config.content->restart_down;
  device.session.reset();
  FirmwareState& firmware = device.firmware;
  firmware.upload.reset();
  firmware.flash.reset();
  firmware.update_total = 0;
  firmware.update_continues = false;
}

bool IsUp(DeviceState& device, Clock::time_point now) {
  if (device.down_until && now >= *device.down_until) BringUp(device);
  return !device.down_until;
}

}  // namespace peer
