// One line per socket; the local address ends in the port in hexadecimal, the drops are the last
// column.
#include "receive_queue_drops.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

long ReceiveQueueDrops() {
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the headings
  long drops = 0;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, field;
    fields >> slot >> local;
    if (local.size() < 5 || local.substr(local.size() - 5) != ":4E43") continue;
    while (fields >> field) {
    }
    drops += std::atol(field.c_str());
  }
  return drops;
}

}  // namespace bench
