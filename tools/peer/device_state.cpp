// A device's rows, made from its factory rows when first needed.
#include "peer/device_state.h"

#include "peer/factory_config.h"

namespace peer {

ConfigStore& Store(DeviceState& device) {
  if (!device.store) device.store = FactoryConfig(device.config);
  return *device.store;
}

}  // namespace peer
