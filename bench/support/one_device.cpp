// The transport and the one listed device.
#include "one_device.h"

#include <cstdio>

#include "rmp/discovery.h"

namespace bench {

bool OpenTransportAndListOneDevice() {
  if (QUOR_OpenCommunication() != 0) {
    std::fprintf(stderr, "the transport did not open\n");
    return false;
  }
  QUOR_ClearScan();
  if (QUOR_Scan() != 0 || QUOR_GetScannedCount() != 1) {
    std::fprintf(stderr, "the peer's device was not found\n");
    return false;
  }
  return true;
}

}  // namespace bench
