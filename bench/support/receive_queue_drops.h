// The kernel's count of datagrams dropped at the RMP port because a socket's receive queue was
// full, as /proc/net/udp gives it for the sockets of this network namespace.
#pragma once

namespace bench {

// Summed over the sockets bound to port 20035 in this namespace (the peer's live in the other)
// since each was opened.
long ReceiveQueueDrops();

}  // namespace bench
