// The device API ready for a benchmark against a peer of one device: the transport open and the
// device listed at index 0.
#pragma once

namespace bench {

// False, with the reason on standard error, when the transport does not open or the scan does
// not list exactly one device.
bool OpenTransportAndListOneDevice();

}  // namespace bench
