// The test network harness itself: nothing of a run outlives it, however the command inside or the
// harness ends, a hung command shows where it waits, and the host name resolves as asked also on
// a machine without /etc/hosts.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "peer_process.h"
#include "shell_command.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using testsupport::Quoted;
using testsupport::Shell;
using testsupport::ShellResult;

// Where one run of peer_then_die says everything is.
struct Report {
  std::string host_ns, lan_ns;
  fs::path tmpdir, peer_directory;
};

Report ReadReport(const fs::path& path) {
  Report report;
  std::string tmpdir, peer_directory;
  std::ifstream in(path);
  std::getline(in, report.host_ns);
  std::getline(in, report.lan_ns);
  std::getline(in, tmpdir);
  std::getline(in, peer_directory);
  report.tmpdir = tmpdir;
  report.peer_directory = peer_directory;
  return report;
}

// The pids of the processes whose command line holds `text`.
std::vector<std::string> ProcessesMentioning(const std::string& text) {
  std::vector<std::string> pids;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // A process that ends while it is read fails the read (ESRCH), which a stream would throw:
    // it mentions nothing any more.
    std::string cmdline;
    if (FILE* file = std::fopen((entry.path() / "cmdline").c_str(), "rb")) {
      char chunk[4096];
      for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        cmdline.append(chunk, got);
      std::fclose(file);
    }
    if (cmdline.find(text) != std::string::npos) pids.push_back(pid);
  }
  return pids;
}

// Everything a run made is gone: its namespaces with their /etc/netns files, its temporary
// directory (which held the peer's) and its processes.
void ExpectNothingLeft(const Report& report, const fs::path& tmp_base,
                       const fs::path& report_path) {
  for (const std::string& ns : {report.host_ns, report.lan_ns}) {
    EXPECT_FALSE(fs::exists("/run/netns/" + ns)) << ns;
    EXPECT_FALSE(fs::exists("/etc/netns/" + ns)) << ns;
  }
  EXPECT_TRUE(fs::is_empty(tmp_base)) << "left in " << tmp_base;
  EXPECT_EQ(ProcessesMentioning(report.peer_directory.string()), std::vector<std::string>{});
  EXPECT_EQ(ProcessesMentioning(report_path.string()), std::vector<std::string>{});
}

class HarnessTest : public testing::Test {
 protected:
  void SetUp() override {
    // A dying test program must not leave a core file in the build tree; children inherit this.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    fs::create_directory(tmp_base_);
  }

  // scripts/testnet with its temporary directories under tmp_base_.
  std::string Testnet(const std::string& rest) const {
    return "TMPDIR=" + Quoted(tmp_base_.string()) + " " + Quoted(TESTNET_SCRIPT) + " " + rest;
  }

  testsupport::TemporaryDirectory scratch_;
  const fs::path tmp_base_ = scratch_.path() / "tmp";
  const fs::path report_ = scratch_.path() / "report";
};

class DyingCommandTest : public HarnessTest, public testing::WithParamInterface<int> {};

TEST_P(DyingCommandTest, LeavesNothingBehindAndItsDeathIsTheRunsStatus) {
  const int signal = GetParam();
  const ShellResult run = Shell(Testnet("-- " + Quoted(PEER_THEN_DIE) + " " +
                                        Quoted(report_.string()) + " " + std::to_string(signal)));
  EXPECT_EQ(run.exit_status, 128 + signal) << run.output;

  ASSERT_TRUE(fs::exists(report_)) << run.output;
  const Report report = ReadReport(report_);
  // The peer's directory was inside the run's own temporary directory, under the caller's TMPDIR.
  EXPECT_EQ(report.tmpdir.parent_path(), tmp_base_);
  EXPECT_EQ(report.peer_directory.parent_path(), report.tmpdir);
  ExpectNothingLeft(report, tmp_base_, report_);
}

INSTANTIATE_TEST_SUITE_P(Signals, DyingCommandTest, testing::Values(SIGSEGV, SIGABRT, SIGKILL),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST_F(HarnessTest, WhatAKilledHarnessLeftIsSweptByTheNextRun) {
  {
    testsupport::ChildProcess harness({"env", "TMPDIR=" + tmp_base_.string(), TESTNET_SCRIPT, "--",
                                       PEER_THEN_DIE, report_.string(), "hang"});
    for (auto deadline = std::chrono::steady_clock::now() + 60s; !fs::exists(report_);) {
      ASSERT_LT(harness.Poll(), 0) << "the harness ended before its command was ready";
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no report from peer_then_die";
      std::this_thread::sleep_for(10ms);
    }
  }  // The harness is killed outright here: no trap of it runs.
  const Report report = ReadReport(report_);
  ASSERT_TRUE(fs::exists("/run/netns/" + report.host_ns));
  ASSERT_TRUE(fs::exists(report.peer_directory));

  const ShellResult next = Shell(Testnet("-- true"));
  EXPECT_EQ(next.exit_status, 0) << next.output;
  ExpectNothingLeft(report, tmp_base_, report_);
}

// Whether a line of `text` begins with `start` and holds `part`.
bool HasLine(const std::string& text, const std::string& start, const std::string& part) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start) && line.find(part) != std::string::npos) return true;
  return false;
}

// Shortly before its time-out stops a command, the harness prints the stacks of every process
// under it, however deep: here a shell, the command it runs and the peer that command started.
TEST_F(HarnessTest, AHungCommandShowsTheStacksOfEveryProcessUnderItBeforeItIsStopped) {
  const std::string hang = Quoted(PEER_THEN_DIE) + " " + Quoted(report_.string()) + " hang";
  // The shell has more to do after the command, so it stays in between instead of becoming it.
  const ShellResult run = Shell(Testnet("--timeout 31 -- bash -c " + Quoted(hang + "; true")));
  EXPECT_EQ(run.exit_status, 124) << run.output;
  EXPECT_NE(run.output.find("testnet: the command is still running after 16 s"), std::string::npos)
      << run.output;
  ASSERT_TRUE(fs::exists(report_)) << run.output;
  const Report report = ReadReport(report_);
  EXPECT_TRUE(HasLine(run.output, "--- process ", PEER_THEN_DIE)) << run.output;
  // The peer's command line names its directory.
  EXPECT_TRUE(HasLine(run.output, "--- process ", report.peer_directory.string())) << run.output;
  ExpectNothingLeft(report, tmp_base_, report_);
}

// A machine as it is, or one whose /etc lacks what `ip netns exec` lays its files over: the test
// runs the harness in a private mount namespace whose /etc is a copy without those files. The
// copy leaves out /etc/netns, where the runs beside it make and remove their files meanwhile.
struct ResolutionCase {
  const char* machine;
  const char* removed_from_etc;  // files deleted from the copy; nullptr: the machine's own /etc
  const char* harness_options;
  int exit_status;       // of `getent hosts "$(hostname)"` inside
  const char* resolved;  // the address it prints first, when it resolves
};

void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << c.machine; }

class HostNameTest : public HarnessTest, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(HostNameTest, ResolvesToTheAddressAskedForOrNotAtAll) {
  const ResolutionCase& c = GetParam();
  // Prints the first address that the host name resolves to, or ends with getent's status.
  std::string command = Testnet(std::string(c.harness_options) + " -- sh -c " +
                                Quoted("line=$(getent hosts \"$(hostname)\") || exit $?; "
                                       "echo \"${line%% *}\""));
  const fs::path etc = scratch_.path() / "etc";
  // The files of a run beside this one, as the copy of /etc finds them.
  const fs::path beside = "/etc/netns/rmpt-" + std::to_string(getpid()) + "-beside-h";
  if (c.removed_from_etc != nullptr) {
    fs::create_directories(beside);
    std::ofstream(beside / "hosts") << "127.0.0.1 localhost\n";
    const std::string hide =
        "etc=$1; shift; mkdir \"$etc\"; "
        "find /etc -mindepth 1 -maxdepth 1 ! -name netns -exec cp -a -t \"$etc\" {} +; "
        "(cd \"$etc\" && rm -f " + std::string(c.removed_from_etc) +
        "); mount --bind \"$etc\" /etc; exec \"$@\"";
    command = "unshare --mount --propagation private sh -ec " + Quoted(hide) + " sh " +
              Quoted(etc.string()) + " sh -c " + Quoted(command);
  }
  const ShellResult run = Shell(command);
  fs::remove_all(beside);
  EXPECT_EQ(run.exit_status, c.exit_status) << run.output;
  EXPECT_EQ(run.output, c.exit_status == 0 ? std::string(c.resolved) + "\n" : "");
  if (c.removed_from_etc != nullptr) {
    // What the harness had to create is empty: to the machine's own look-ups as if missing.
    EXPECT_EQ(fs::file_size(etc / "hosts"), 0u);
    EXPECT_EQ(fs::file_size(etc / "nsswitch.conf"), 0u);
    // The run removed its own files, and the other run's never came in.
    EXPECT_TRUE(!fs::exists(etc / "netns") || fs::is_empty(etc / "netns"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Machines, HostNameTest,
    testing::Values(
        ResolutionCase{"AsItIs", nullptr, "", 0, "198.18.0.1"},
        ResolutionCase{"AsItIsOtherName", nullptr, "--own-name 198.18.0.7", 0, "198.18.0.7"},
        ResolutionCase{"AsItIsNoName", nullptr, "--no-own-name", 2, nullptr},
        ResolutionCase{"WithoutHosts", "hosts nsswitch.conf", "", 0, "198.18.0.1"},
        ResolutionCase{"WithoutHostsOtherName", "hosts nsswitch.conf", "--own-name 198.18.0.7", 0,
                       "198.18.0.7"},
        ResolutionCase{"WithoutHostsNoName", "hosts nsswitch.conf", "--no-own-name", 2, nullptr}),
    [](const testing::TestParamInfo<ResolutionCase>& info) { return info.param.machine; });


// A machine that cannot give the harness what `ip netns` needs hears it in one sentence before
// anything is made; one that can, in a root that is not its file system's root, runs the command.
struct MachineCase {
  const char* machine;
  std::string entered_by;  // runs its arguments on such a machine
  const char* said;        // how the harness's one line begins; nullptr: the command runs
};

void PrintTo(const MachineCase& c, std::ostream* out) { *out << c.machine; }

class MachineTest : public HarnessTest, public testing::WithParamInterface<MachineCase> {};

TEST_P(MachineTest, SaysWhatIsMissingBeforeItStarts) {
  const MachineCase& c = GetParam();
  // A machine that cannot be made into the case's (a root entered with chroot refuses the user
  // namespace that stands for a machine without network namespaces) has nothing to show.
  const ShellResult set_up = Shell(c.entered_by + " true");
  if (set_up.exit_status != 0)
    GTEST_SKIP() << "this machine cannot be made into the case's: " << set_up.output;
  const ShellResult run = Shell(c.entered_by + " " + Quoted(TESTNET_SCRIPT) + " -- echo ran");
  if (c.said == nullptr) {
    EXPECT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(run.output, "ran\n");
    return;
  }
  EXPECT_EQ(run.exit_status, 2) << run.output;
  EXPECT_EQ(run.output.rfind(c.said, 0), 0u) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

// A root made by the tests' own script, with the source tree (and so the harness) in it.
std::string MadeRoot(const char* kind) {
  return Quoted(IN_MADE_ROOT) + " " + kind + " --with " + Quoted(SOURCE_DIR) + " --";
}

// Runs its arguments after one shell command, in a private mount namespace.
std::string AfterMount(const std::string& mount) {
  return "unshare --mount --propagation private sh -ec " + Quoted(mount + "; exec \"$@\"") + " sh";
}

INSTANTIATE_TEST_SUITE_P(
    Machines, MachineTest,
    testing::Values(
        MachineCase{"BindMountedRoot", MadeRoot("bind"), nullptr},
        MachineCase{"PlainChroot", MadeRoot("plain"), "testnet: / is not a mount point"},
        // A user namespace of its own, whose limit of network namespaces is 0.
        MachineCase{"NoNamespaces",
                    "unshare --user --map-root-user sh -ec " +
                        Quoted("echo 0 >/proc/sys/user/max_net_namespaces; exec \"$@\"") + " sh",
                    "testnet: network and mount namespaces cannot be made here"},
        MachineCase{"NoProc", AfterMount("mount -t tmpfs tmpfs /proc"),
                    "testnet: /proc is not mounted"},
        MachineCase{"ReadOnlyRun", AfterMount("mount -t tmpfs -o ro tmpfs /run"),
                    "testnet: /run is not writable"},
        MachineCase{"ReadOnlyEtc", AfterMount("mount --bind -o ro /etc /etc"),
                    "testnet: /etc is not writable"}),
    [](const testing::TestParamInfo<MachineCase>& info) { return info.param.machine; });

}  // namespace
