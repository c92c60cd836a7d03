// A device peer for one integration test: rmp-peer started in the test network's lan namespace
// with the given devices, its journal readable while it runs, stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

// A directory of its own under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A started child process; killed and reaped on destruction unless Stop() reaped it first.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The wait status once the child has ended, else -1; never blocks.
  int Poll();
  // SIGTERM, then SIGKILL when it has not ended within `grace`; returns the wait status.
  int Stop(std::chrono::milliseconds grace);

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

struct PeerOptions {
  std::uint64_t seed = 1;  // for drop_fraction
  // A benchmark may spare the peer the journal's few microseconds per datagram.
  bool journal = true;
};

class PeerProcess {
 public:
  // Writes the devices file, starts the peer and waits until it is ready (a minute at most). Throws
  // std::runtime_error when it cannot start, so the test that wanted it fails at once.
  explicit PeerProcess(const nlohmann::json& devices_config, PeerOptions options = {});
  // Stops the peer and fails the test when it did not exit cleanly.
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  // Every complete journal line so far, parsed (none without the journal).
  std::vector<nlohmann::json> Journal() const;
  // The datagram lines of one kind: "poll", "open", "data" or "other".
  std::vector<nlohmann::json> Received(std::string_view kind) const;
  // The data lines of the requests as the requester made them, one per exchange: the first data
  // packet after each open request to its device. The transport sends the same request again
  // after every silence of its time-out, which a busy machine can cause; those tries are left out.
  std::vector<nlohmann::json> FirstTries() const;
  // The event lines of one event, e.g. "poll_burst".
  std::vector<nlohmann::json> Events(std::string_view event) const;
  // The bytes of a datagram line ("hex" decoded).
  static std::vector<std::uint8_t> Bytes(const nlohmann::json& line);
  // Polls the journal until `pred` holds for it or `timeout` passes; returns whether it held.
  bool WaitFor(std::function<bool(const std::vector<nlohmann::json>&)> pred,
               std::chrono::milliseconds timeout) const;

  const std::filesystem::path& directory() const { return directory_.path(); }

 private:
  TemporaryDirectory directory_;
  std::filesystem::path journal_path_;
  ChildProcess process_;
  // The journal is read on from where the last read stopped.
  mutable std::vector<nlohmann::json> lines_;
  mutable std::string partial_line_;
  mutable std::uintmax_t read_offset_ = 0;
};

}  // namespace testsupport
