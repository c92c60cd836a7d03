// Starting the user guide's viewer: a real process, no shell, no inherited descriptors, no zombie.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "scratch_dir.h"
#include "windows/process_launch.h"

namespace {

using guitest::ReadWholeFile;
using guitest::ScratchDir;

// The recorder writes its arguments one per line, a separator line, then the descriptors it holds.
std::filesystem::path WriteRecorder(const ScratchDir& dir) {
  // The script writes to "out.tmp" and renames it to "out" only as its last step, so
  // WaitForOutput, which polls for "out", never reads a half-written record.
  return dir.WriteScript("recorder",
                         "out=\"$(dirname \"$0\")/out\"\n"
                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                         "echo -- >> \"$out.tmp\"\n"
                         "ls /proc/$$/fd >> \"$out.tmp\"\n"
                         "mv \"$out.tmp\" \"$out\"\n");
}

struct Recorded {
  std::string arguments;    // one per line
  std::string descriptors;  // one per line
};

// Polls every 20 ms for up to 10 seconds. It then reads whatever is there. If the text holds no
// "--" separator, both fields come back empty, so the caller's expectation fails instead of the
// test hanging.
Recorded WaitForOutput(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string out = ReadWholeFile(file);
  const std::size_t separator = out.find("--\n");
  if (separator == std::string::npos) return {};
  // The substr skips the three bytes of "--\n". A newline is put in front of the descriptor list
  // so that every entry, the first included, sits between two newlines. For example, "0\n1\n2\n"
  // becomes "\n0\n1\n2\n", so "\n2\n" matches descriptor 2 and never 12 or 20.
  return {out.substr(0, separator), "\n" + out.substr(separator + 3)};
}

TEST(StartDetachedProcess, RunsTheCommandWithoutAShell) {
  const ScratchDir dir;
  const std::filesystem::path recorder = WriteRecorder(dir);
  const std::filesystem::path injected = dir.Path() / "injected";
  // Each argument would misbehave under a shell: a quoted path, a semicolon, a command
  // substitution that would create "injected", and backticks. The expectation below requires each
  // one to arrive verbatim as its own argument, with only the quotes removed.
  const wxString command = "'" + recorder.string() + "' --flag \"a;b\" '$(touch " +
                           injected.string() + ")' `true` ZRB_User_Guide.pdf";
  ASSERT_TRUE(StartDetachedProcess(command));
  EXPECT_EQ(WaitForOutput(dir.Path() / "out").arguments,
            "--flag\na;b\n$(touch " + injected.string() + ")\n`true`\nZRB_User_Guide.pdf\n");
  // Only a shell would have run the substitution, so the file's absence shows that nothing parsed
  // the command as shell text.
  EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST(StartDetachedProcess, KeepsNoDescriptorOfOursOpenInTheViewer) {
  const ScratchDir dir;
  int ours[2];
  ASSERT_EQ(pipe(ours), 0);
  // The read end is duplicated to the fixed number 77, which is then looked for in the child's
  // /proc descriptor listing.
  ASSERT_EQ(dup2(ours[0], 77), 77);
  ASSERT_TRUE(StartDetachedProcess("'" + WriteRecorder(dir).string() + "'"));
  const std::string descriptors = WaitForOutput(dir.Path() / "out").descriptors;
  // Requiring descriptor 2 shows that the listing was really read. Without this check, an empty
  // listing would also pass the next expectation.
  EXPECT_NE(descriptors.find("\n2\n"), std::string::npos) << descriptors;
  EXPECT_EQ(descriptors.find("\n77\n"), std::string::npos) << descriptors;
  // Both pipe ends and the duplicate are closed so that this test leaks no descriptors into later
  // tests in the same process.
  close(77);
  close(ours[0]);
  close(ours[1]);
}

TEST(StartDetachedProcess, LeavesNoChildToReap) {
  const ScratchDir dir;
  ASSERT_TRUE(StartDetachedProcess("'" + WriteRecorder(dir).string() + "'"));
  // The output is awaited first so that the recorder has certainly been started before children
  // are checked.
  WaitForOutput(dir.Path() / "out");
  // With no child of this process left, waitpid(-1, ..., WNOHANG) fails with ECHILD. A running
  // child would instead make it return 0, and an unreaped one its pid.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(StartDetachedProcess, FailsWhenTheProgramCannotStart) {
  const ScratchDir dir;
  const std::filesystem::path not_executable = dir.Write("viewer", "not a program");
  EXPECT_FALSE(StartDetachedProcess("/nonexistent/viewer ZRB_User_Guide.pdf"));
  EXPECT_FALSE(StartDetachedProcess("no-such-viewer-anywhere ZRB_User_Guide.pdf"));
  EXPECT_FALSE(StartDetachedProcess(not_executable.string()));
  // Empty and blank commands give no program to start, so they must fail as well.
  EXPECT_FALSE(StartDetachedProcess(""));
  EXPECT_FALSE(StartDetachedProcess("   "));
}

}  // namespace
