// The command set of a played device, as one command table.
#pragma once

#include "peer/commands.h"

namespace peer {

CommandTable DeviceCommands();

}  // namespace peer
