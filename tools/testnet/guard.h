// Refusal to run outside the test network: everything that broadcasts RMP (the transport under
// test, the device peer, the utility in the demo) must run in a namespace that scripts/testnet made.
#pragma once

#include <string>

namespace testnet {

// Which end of the veth pair a process belongs to.
enum class Side { host, lan };

// Whether both paths name one file (the same device and inode), as a mount laid over the other
// makes them; false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// Empty when this process runs inside the namespace that the harness created for `side` (named
// by RMP_TESTNET_HOST_NS or RMP_TESTNET_LAN_NS); otherwise the reason it must not go on.
std::string WhyNotInTestNamespace(Side side);

}  // namespace testnet
