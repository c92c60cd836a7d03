// The one wait of the transport's receive for its socket to hold a datagram, as a seam: a test
// puts a wait of its own in place to make a receive fail as a failing socket does. The product
// never replaces it and waits as the system does.
#pragma once

#include <ctime>

class SocketWait {
 public:
  virtual ~SocketWait() = default;
  // Waits at most `wait` for `socket` to be readable: above 0 when it is, 0 when the time is up,
  // -1 with errno set when the wait failed. Writes nothing.
  virtual int Readable(int socket, const timespec& wait);
};

// The wait that every receive of the transport makes from now on, in place of the one returned
// (at first the system's own, a SocketWait itself).
SocketWait& RMP_ReplaceSocketWait(SocketWait& wait);
