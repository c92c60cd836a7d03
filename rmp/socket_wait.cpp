// The system's own wait for a readable socket.
#include "rmp/socket_wait.h"

#include <poll.h>

// ppoll rather than select: it has no limit on the descriptor's number.
int SocketWait::Readable(int socket, const timespec& wait) {
  pollfd watched{socket, POLLIN, 0};
  return ppoll(&watched, 1, &wait, nullptr);
}
