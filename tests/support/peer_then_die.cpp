// A test program that dies with a device peer running, as a crashing integration test does: it
// starts the peer, writes where everything is, then raises the signal it is given ("hang": waits
// to be killed). The harness tests check that nothing of it outlives the test network.
//
//   peer_then_die REPORT SIGNAL-NUMBER|hang
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "peer_process.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: peer_then_die REPORT SIGNAL-NUMBER|hang\n");
    return 2;
  }
  const std::filesystem::path report = argv[1];
  const std::string how = argv[2];
  const nlohmann::json devices = {{"devices", {{{"rmp_address", "10.0.0.2"}}}}};
  testsupport::PeerProcess peer(devices);

  // Written whole under another name first: a reader sees the report complete or not at all.
  const std::filesystem::path partial = report.string() + ".partial";
  std::ofstream(partial) << Environment("RMP_TESTNET_HOST_NS") << '\n'
                         << Environment("RMP_TESTNET_LAN_NS") << '\n'
                         << Environment("TMPDIR") << '\n'
                         << peer.directory().string() << '\n';
  std::filesystem::rename(partial, report);

  if (how == "hang") {
    for (;;) pause();
  }
  // Its default action, as for a test without handlers: a sanitizer's own handler would turn a
  // SIGSEGV into an abort.
  const int signal_number = std::atoi(how.c_str());
  signal(signal_number, SIG_DFL);
  raise(signal_number);
  return 3;  // the signal did not end the process
}
