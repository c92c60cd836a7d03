// scripts/with-xvfb itself, with a stand-in Xvfb first on PATH: a server that fails during its
// start is started again, one that closes its display descriptor and goes on running is not
// waited for, and each server compiles its keymaps in a folder of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "peer_process.h"
#include "shell_command.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Quoted;
using testsupport::Shell;
using testsupport::ShellResult;

class WithXvfbTest : public testing::Test {
 protected:
  void SetUp() override {
    const ShellResult found = Shell("command -v Xvfb");
    if (found.exit_status != 0) GTEST_SKIP() << "Xvfb is not installed";
    real_xvfb_ = found.output.substr(0, found.output.find('\n'));
    fs::create_directory(bin_);
  }

  // The stand-in: `every` runs at each start and `first` at the first one, then the start is the
  // real server's. Each start adds a line to the starts file.
  void StandIn(const std::string& first, const std::string& every = "") const {
    const fs::path script = bin_ / "Xvfb";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "echo start >>" << Quoted(starts_.string()) << "\n"
                          << every << "\n"
                          << "if [ \"$(wc -l <" << Quoted(starts_.string()) << ")\" = 1 ]; then\n"
                          << (first.empty() ? ":" : first) << "\nfi\n"
                          << "exec " << Quoted(real_xvfb_) << " \"$@\"\n";
    fs::permissions(script, fs::perms::owner_all);
  }

  // with-xvfb running `command` with the stand-in first on PATH.
  ShellResult WithXvfb(const std::string& command) const {
    return Shell("PATH=" + Quoted(bin_.string()) + ":\"$PATH\" " + Quoted(WITH_XVFB_SCRIPT) +
                 " -- sh -c " + Quoted(command));
  }

  int Starts() const {
    std::ifstream in(starts_);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  testsupport::TemporaryDirectory scratch_;
  const fs::path bin_ = scratch_.path() / "bin";
  const fs::path starts_ = scratch_.path() / "starts";
  std::string real_xvfb_;
};

// As a server does that loses the race for its compiled keymap: its messages, then its display
// descriptor closed a moment before it exits.
constexpr const char* kFailsItsStart =
    "echo 'XKB: Failed to compile keymap' >&2\n"
    "echo '(EE) Fatal server error:' >&2\n"
    "echo '(EE) Failed to activate virtual core keyboard: 2(EE)' >&2\n"
    "exec 3>&-\n"
    "sleep 0.5\n"
    "exit 1";

TEST_F(WithXvfbTest, AServerThatFailsDuringItsStartIsStartedAgainAndTheCommandsStatusStands) {
  StandIn(kFailsItsStart);
  const ShellResult run = WithXvfb("xdotool getdisplaygeometry; exit 7");
  EXPECT_EQ(run.exit_status, 7) << run.output;
  EXPECT_NE(run.output.find("1600 1200"), std::string::npos) << run.output;
  EXPECT_EQ(Starts(), 2) << run.output;
}

TEST_F(WithXvfbTest, AServerThatClosesItsDisplayDescriptorAndGoesOnRunningFailsTheRunAtOnce) {
  const fs::path ran = scratch_.path() / "ran";
  const fs::path server_pid = scratch_.path() / "server-pid";
  StandIn("echo $$ >" + Quoted(server_pid.string()) + "\nexec 3>&-\nexec sleep 120");
  const auto start = std::chrono::steady_clock::now();
  const ShellResult run = WithXvfb(": >" + Quoted(ran.string()));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.exit_status, 2) << run.output;
  EXPECT_NE(run.output.find("with-xvfb: Xvfb closed its display descriptor without a display and "
                            "had not ended 5 s later"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(ran));
  EXPECT_EQ(Starts(), 1);
  // Not the minute that a server still starting is given.
  EXPECT_LT(took, std::chrono::seconds(40));
  // The server was stopped with the run: it sleeps on no more.
  std::string pid;
  std::ifstream(server_pid) >> pid;
  ASSERT_FALSE(pid.empty());
  std::string command_line;
  std::getline(std::ifstream("/proc/" + pid + "/cmdline"), command_line);
  EXPECT_EQ(command_line.find("sleep"), std::string::npos) << command_line;
}

// Servers in different network namespaces all take display 0 and would compile their keymaps into
// one file of the machine's keymap folder; each writes into a folder of its own instead.
TEST_F(WithXvfbTest, EachServerCompilesItsKeymapsInAFolderOfItsOwn) {
  const fs::path keymaps = "/var/lib/xkb";
  if (!fs::is_directory(keymaps)) GTEST_SKIP() << keymaps << " does not exist here";
  if (Shell("unshare --mount --propagation private true").exit_status != 0)
    GTEST_SKIP() << "no private mount namespace can be made here";
  const std::string probe = "with-xvfb-probe-" + scratch_.path().filename().string();
  // Every start leaves a file in the keymap folder it sees, as xkbcomp does.
  StandIn("", ": >" + Quoted((keymaps / probe).string()) + " || exit 1");
  const ShellResult run = WithXvfb("exit 0");
  const bool left_in_machines_folder = fs::exists(keymaps / probe);
  fs::remove(keymaps / probe);
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_EQ(Starts(), 1) << run.output;
  EXPECT_FALSE(left_in_machines_folder);
}

}  // namespace
