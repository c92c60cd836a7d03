// rmp-peer: plays RMP devices on UDP port 20035 inside the test network's lan namespace.
//   rmp-peer --devices FILE.json [--journal FILE.jsonl] [--ready FILE] [--seed N]
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "guard.h"
#include "peer/codec.h"
#include "peer/device_commands.h"
#include "peer/devices.h"
#include "peer/server.h"

namespace {

// Bad arguments and running outside the lan namespace both exit with kExitUsage; every other
// failure exits with kExitFailure.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options {
  std::string devices;
  std::string journal;
  std::string ready;
  // Used when --seed is not given.
  std::uint64_t seed = 1;
};

// from_chars must consume the whole text, so "12x", an empty value, a leading sign and any number
// above 2^64-1 are all rejected.
bool ReadSeed(std::string_view text, Options& options) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
  return error == std::errc() && end == text.data() + text.size();
}

struct OptionRule {
  std::string_view name;
  bool (*read)(std::string_view value, Options& options);
};

// Each string rule stores the value and fails when it is empty, so an empty --journal value is a
// usage error rather than a request for no journal.
constexpr std::array<OptionRule, 4> kOptionRules = {{
    {"--devices", [](std::string_view v, Options& o) { return !(o.devices = v).empty(); }},
    {"--journal", [](std::string_view v, Options& o) { return !(o.journal = v).empty(); }},
    {"--ready", [](std::string_view v, Options& o) { return !(o.ready = v).empty(); }},
    {"--seed", ReadSeed},
}};

// Arguments are read as name-value pairs. An unknown name, or a name without a value, fails the
// parse. A repeated option keeps its last value, and --devices is required.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : kOptionRules)
      if (candidate.name == argv[i]) rule = &candidate;
    if (rule == nullptr || i + 1 >= argc || !rule->read(argv[i + 1], options)) return false;
  }
  return !options.devices.empty();
}

// Written under a temporary name and renamed, so whoever waits for it never sees it half written.
bool WriteReadyFile(const std::string& path, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
    // The inner scope closes the file before the rename.
    std::ofstream file(temporary, std::ios::trunc);
    file << "ready\n";
    if (!file.flush()) {
      error = temporary + ": cannot be written";
      return false;
    }
  }
  std::error_code code;
  // On a POSIX filesystem the rename replaces `path` in one step.
  std::filesystem::rename(temporary, path, code);
  if (code) error = path + ": " + code.message();
  return !code;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "rmp-peer: %s\n", message.c_str());
  return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // The namespace check runs before any argument is parsed or any file is opened.
  if (const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::lan); !why.empty()) {
    std::fprintf(stderr, "rmp-peer: refusing to run: %s\n", why.c_str());
    return kExitUsage;
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: rmp-peer --devices FILE.json [--journal FILE.jsonl] [--ready FILE] [--seed N]\n");
    return kExitUsage;
  }

  std::string error;
  std::vector<peer::DeviceConfig> devices;
  // The devices file is loaded before the journal is opened, so a bad devices file leaves an
  // existing journal untouched.
  if (!peer::LoadDeviceFile(options.devices, devices, error)) return Fail(error);
  peer::Journal journal;
  if (!options.journal.empty() && !peer::Journal::Open(options.journal, journal, error))
    return Fail(error);
  peer::StopSignals signals;
  if (!peer::StopSignals::Open(signals, error)) return Fail(error);
  peer::UdpSocket socket;
  if (!peer::UdpSocket::Open(peer::kRmpPort, socket, error)) return Fail(error);

  // Firmware images go next to the journal, where a test finds them.
  peer::ImageKeeper images;
  // With a journal at "out/j.jsonl", images go to "out". A bare name such as "j.jsonl" has an
  // empty parent, so "." is used. Without a journal, the default keeper writes no images.
  if (!options.journal.empty()) {
    const std::filesystem::path directory = std::filesystem::path(options.journal).parent_path();
    images = peer::ImageKeeper(directory.empty() ? "." : directory);
  }

  peer::Server server(peer::Responder(std::move(devices), peer::DeviceCommands(), options.seed),
                      std::move(journal), std::move(images), std::move(socket), std::move(signals));
  server.AnnounceReady();
  // The ready file is written only after the socket is bound and the server is built, so a test
  // waiting for it can send at once.
  if (!options.ready.empty() && !WriteReadyFile(options.ready, error)) return Fail(error);
  // A false result from Run becomes exit status 1.
  return server.Run() ? 0 : kExitFailure;
}
