// Starting, watching and stopping rmp-peer for integration tests.
#include "peer_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

// posix_spawnp is handed this environment, so the peer inherits RMP_TESTNET_LAN_NS and the rest of
// the test's variables.
extern char** environ;

namespace testsupport {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Both waits end as soon as the peer is ready or has ended; the bounds only catch a peer that
// hangs. A peer of 100,000 devices on two busy cores takes seconds to build its devices, and one
// built with the sanitizers seconds to end.
constexpr auto kReadyTimeout = 60s;
constexpr auto kStopGrace = 20s;
constexpr auto kPollInterval = 5ms;

// Throws instead of returning an empty name, so a PeerProcess made outside the harness fails at
// construction with a message that says how to run it.
const char* LanNamespace() {
  const char* name = std::getenv("RMP_TESTNET_LAN_NS");
  if (name == nullptr || *name == '\0')
    throw std::runtime_error(
        "RMP_TESTNET_LAN_NS is not set: run this test through scripts/testnet");
  return name;
}

std::vector<std::string> PeerCommand(const std::filesystem::path& directory,
                                     const std::filesystem::path& journal,
                                     const json& devices_config, const PeerOptions& options) {
  const std::filesystem::path devices = directory / "devices.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the peer is spawned and reads it.
  std::ofstream(devices) << devices_config.dump(2) << '\n';
  // `ip netns exec` runs the peer in place of itself with this environment, which names the lan
  // namespace the peer's own guard checks.
  std::vector<std::string> command = {"ip", "netns", "exec", LanNamespace(), RMP_PEER_PATH};
  // Both paths lie in the peer's temporary directory; the constructor waits for "ready" to appear
  // there.
  command.insert(command.end(), {"--devices", devices, "--ready", directory / "ready"});
  command.insert(command.end(), {"--seed", std::to_string(options.seed)});
  // Without --journal no journal file exists: Journal() then opens nothing, reads an empty chunk
  // and returns no lines.
  if (options.journal) command.insert(command.end(), {"--journal", journal});
  return command;
}

// An exit(3) gives "exit status 3", a killing signal gives "signal " and strsignal's text, and any
// other status is printed as its raw number.
std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() {
  // mkdtemp rewrites the trailing XXXXXX in place, so the string's buffer then holds the created
  // name; temp_directory_path follows TMPDIR, which places the directory under a harness run's
  // temporary directory.
  std::string pattern = (std::filesystem::temp_directory_path() / "rmp-peer-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when the directory is gone or
  // cannot be removed.
  std::filesystem::remove_all(path_, ignored);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  // posix_spawnp takes char* const[] but does not write the strings; the list ends with nullptr as
  // exec argument lists must.
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  // posix_spawnp searches PATH for argv[0] and returns an error number instead of setting errno.
  const int error = posix_spawnp(&pid_, pointers[0], nullptr, nullptr, pointers.data(), environ);
  if (error != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  }
}

ChildProcess::~ChildProcess() {
  // Only a started child not yet reaped is killed; waiting afterwards leaves no zombie.
  if (pid_ > 0 && status_ < 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

int ChildProcess::Poll() {
  if (status_ < 0 && pid_ > 0) {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs; once reaped, status_ is kept and later
    // calls return it without waiting again.
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  }
  return status_;
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (Poll() >= 0) return status_;
  // SIGTERM first lets the peer end by itself; with 20 s grace and 5 ms polls that is up to about
  // 4000 polls before SIGKILL.
  kill(pid_, SIGTERM);
  for (auto deadline = std::chrono::steady_clock::now() + grace;
       std::chrono::steady_clock::now() < deadline;) {
    if (Poll() >= 0) return status_;
    std::this_thread::sleep_for(kPollInterval);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status_, 0);
  return status_;
}

// Members are built in declaration order, so directory_ exists and journal_path_ is set before
// PeerCommand uses them; if the body throws, process_ is destroyed, which kills the peer, and then
// the directory is removed.
PeerProcess::PeerProcess(const json& devices_config, PeerOptions options)
    : journal_path_(directory_.path() / "journal.jsonl"),
      process_(PeerCommand(directory_.path(), journal_path_, devices_config, options)) {
  const std::filesystem::path ready = directory_.path() / "ready";
  // The ready file is checked first each round, so a peer ready at the deadline is not failed, and
  // an early end is reported with its status instead of as a time-out.
  for (auto deadline = std::chrono::steady_clock::now() + kReadyTimeout;;) {
    if (std::filesystem::exists(ready)) return;
    if (const int status = process_.Poll(); status >= 0)
      throw std::runtime_error("rmp-peer ended before it was ready (" + DescribeStatus(status) +
                               ")");
    if (std::chrono::steady_clock::now() >= deadline)
      throw std::runtime_error("rmp-peer was not ready within " +
                               std::to_string(kReadyTimeout.count()) + " s");
    std::this_thread::sleep_for(kPollInterval);
  }
}

PeerProcess::~PeerProcess() {
  // A peer killed after the grace also counts as unclean; process_ is destroyed before directory_,
  // so the directory outlives the peer.
  const int status = process_.Stop(kStopGrace);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "rmp-peer did not stop cleanly: " << DescribeStatus(status);
}

// Reads only the bytes after read_offset_: given "{...}\n{\"ki", the first line is parsed and
// `{"ki` waits in partial_line_ for the rest; every call returns all lines so far.
std::vector<json> PeerProcess::Journal() const {
  std::ifstream file(journal_path_, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(read_offset_));
  std::string chunk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  read_offset_ += chunk.size();
  partial_line_ += chunk;
  std::size_t start = 0;
  for (std::size_t end; (end = partial_line_.find('\n', start)) != std::string::npos;
       start = end + 1) {
    json line =
        json::parse(partial_line_.substr(start, end - start), nullptr, /*allow_exceptions=*/false);
    // A bad line is still consumed by the loop's step and never parsed again.
    if (line.is_discarded()) {
      ADD_FAILURE() << "journal line is not JSON: " << partial_line_.substr(start, end - start);
      continue;
    }
    lines_.push_back(std::move(line));
  }
  partial_line_.erase(0, start);
  return lines_;
}

std::vector<json> PeerProcess::Received(std::string_view kind) const {
  std::vector<json> matching;
  for (const json& line : Journal())
    if (!line.contains("event") && line.value("kind", "") == kind) matching.push_back(line);
  return matching;
}

// For open, data, data, open, data to one device, the first and third data lines are kept; a data
// line with no pending open is skipped.
std::vector<json> PeerProcess::FirstTries() const {
  std::vector<json> first_tries;
  std::set<std::uint32_t> opened;  // the devices whose exchange has sent no data packet yet
  for (const json& line : Journal()) {
    if (line.contains("event") || !line.contains("dst")) continue;
    const std::uint32_t device = line["dst"];
    const std::string kind = line.value("kind", "");
    if (kind == "open") opened.insert(device);
    if (kind == "data" && opened.erase(device) > 0) first_tries.push_back(line);
  }
  return first_tries;
}

std::vector<json> PeerProcess::Events(std::string_view event) const {
  std::vector<json> matching;
  for (const json& line : Journal())
    if (line.value("event", "") == event) matching.push_back(line);
  return matching;
}

// "0aff" gives {0x0a, 0xff}; a missing "hex" gives no bytes and no failure, and a pair strtol does
// not read to its end, such as "0g", discards everything decoded.
std::vector<std::uint8_t> PeerProcess::Bytes(const json& line) {
  const std::string hex = line.value("hex", "");
  std::vector<std::uint8_t> bytes;
  if (hex.size() % 2 != 0) {
    ADD_FAILURE() << "odd hex length in " << line.dump();
    return bytes;
  }
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    const std::string pair = hex.substr(i, 2);
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) {
      ADD_FAILURE() << "bad hex in " << line.dump();
      return {};
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

bool PeerProcess::WaitFor(std::function<bool(const std::vector<json>&)> pred,
                          std::chrono::milliseconds timeout) const {
  // The predicate is tried before the deadline is checked, so a zero timeout still evaluates it
  // once.
  for (auto deadline = std::chrono::steady_clock::now() + timeout;;) {
    if (pred(Journal())) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace testsupport
