// A restart: the device answers nothing for its down time, then comes back with its written
// configuration in force, its IP address and station name rows in its poll reply.
#pragma once

#include "peer/clock.h"
#include "peer/device_state.h"

namespace peer {

void GoDown(DeviceState& device, Clock::time_point now);

// Brings the device back once its down time has passed; false while it is still down.
bool IsUp(DeviceState& device, Clock::time_point now);

}  // namespace peer
