// The real program as a person meets it: started on the test display with devices on the test
// LAN, driven with the keyboard, judged by its windows, the peer's journal and its exit status.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "desktop_database.h"
#include "desktop_session.h"
#include "peer_process.h"
#include "run_command.h"
#include "scratch_dir.h"

namespace guitest {
namespace {

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::PeerProcess;

const char list_title[] = "  Client Bridge List";
const char window_class[] = "quorvel";  // the class of all the program's windows

nlohmann::json ThreeDevices() {
  return {{"devices",
           {{{"rmp_address", "10.0.0.5"}, {"serial", "SN-0005"}, {"ip", "10.0.0.5"},
             {"mac", "00:1a:2b:3c:4d:05"}, {"station", "Front desk"}},
            {{"rmp_address", "10.0.0.17"}, {"serial", "SN-0017"}, {"ip", "10.0.0.17"},
             {"mac", "00:0a:0b:0c:0d:0e"}, {"station", "Warehouse"}},
            {{"rmp_address", "192.168.1.2"}, {"serial", "SN-1002"}, {"ip", "192.168.1.2"},
             {"mac", "a0:b1:c2:d3:e4:f5"}, {"station", "Loading bay"}}}}};
}

// Polls of the right size; anything else in the journal's poll lines fails the test.
int Polls(const PeerProcess& peer) {
  int count = 0;
  for (const nlohmann::json& poll : peer.Received("poll")) {
    EXPECT_EQ(poll.at("len"), 160);
    ++count;
  }
  return count;
}

bool WaitForPolls(const PeerProcess& peer, int wanted) {
  return peer.WaitFor(
      [&](const std::vector<nlohmann::json>&) { return Polls(peer) >= wanted; }, 10s);
}

// Once the program has ended it sends nothing more: a datagram that the test sends the device now
// is journaled after everything the program sent. Answers whether it was journaled.
bool JournalBarrier(const PeerProcess& peer) {
  sockaddr_in device{};
  device.sin_family = AF_INET;
  device.sin_port = htons(20035);
  const char* lan = std::getenv("RMP_TESTNET_LAN_ADDR");
  sockaddr_in own{};
  socklen_t own_size = sizeof own;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const char mark[] = "barrier";
  const bool sent =
      lan && inet_pton(AF_INET, lan, &device.sin_addr) == 1 && fd >= 0 &&
      sendto(fd, mark, sizeof mark, 0, reinterpret_cast<const sockaddr*>(&device),
             sizeof device) == static_cast<ssize_t>(sizeof mark) &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&own), &own_size) == 0;
  if (fd >= 0) close(fd);
  if (!sent) return false;
  const std::string from_port = ":" + std::to_string(ntohs(own.sin_port));
  return peer.WaitFor(
      [&](const std::vector<nlohmann::json>& journal) {
        for (const nlohmann::json& line : journal) {
          const std::string from = line.value("from", "");
          if (from.size() > from_port.size() && from.ends_with(from_port)) return true;
        }
        return false;
      },
      10s);
}

class QuorvelProgram : public testing::Test {
 protected:
  // The program in a working directory of its own, so that no branding file or logo of the
  // build tree is picked up.
  std::unique_ptr<ChildProcess> Start() {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"env", "-C", cwd_.Path().string(), QUORVEL_BINARY});
  }
  ScratchDir cwd_;
};

// The list window's keyboard order: the list has the focus, then Scan, Exit, Help, Configure.
// The polls are counted once the program has ended, so that a poll that comes late still counts.
TEST_F(QuorvelProgram, ListsScansAgainOnScanAndExitsWithZero) {
  const PeerProcess peer(ThreeDevices());
  auto program = Start();
  const std::optional<std::string> window = WaitForWindow(window_class, list_title, 20s);
  ASSERT_TRUE(window) << "no window titled \"" << list_title << "\"";
  ASSERT_TRUE(WaitForPolls(peer, 3));
  EXPECT_EQ(Polls(peer), 3);
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-list-window-three-devices").empty());

  ASSERT_TRUE(TypeKeys(*window, {"Tab", "space"}));
  EXPECT_TRUE(WaitForPolls(peer, 6)) << "Scan sent " << Polls(peer) - 3 << " polls";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-list-window-after-scan").empty());

  ASSERT_TRUE(TypeKeys(*window, {"Tab", "space"}));
  const int status = WaitForExit(*program, 10s);
  ASSERT_NE(status, -1) << "Exit did not end the program";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(JournalBarrier(peer)) << "the test's own datagram was not journaled";
  EXPECT_EQ(Polls(peer), 6);
}

TEST_F(QuorvelProgram, WithPort20035TakenItShowsTheMessageAndExitsWithOne) {
  // Another instance's socket: held here, in the host namespace, for the whole test.
  const int holder = [] {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(20035);
    return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? fd : -1;
  }();
  ASSERT_GE(holder, 0);
  auto program = Start();
  // The toolkit leaves the default caption "Message" out of the title bar: the box is the
  // program's window without a title.
  const std::optional<std::string> box = WaitForWindow(window_class, "", 20s);
  ASSERT_TRUE(box) << "no message box";
  EXPECT_FALSE(WindowShown(window_class, list_title));
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-no-communication-message").empty());
  ASSERT_TRUE(TypeKeys(*box, {"Return"}));
  const int status = WaitForExit(*program, 10s);
  close(holder);
  ASSERT_NE(status, -1) << "closing the message did not end the program";
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(QuorvelProgram, BrandingFileAndHelpViewerAreTakenFromTheDesktop) {
  cwd_.Write("custom.txt", "LIST TITLE\nDemo Bridges\n");
  const ScratchDir viewer_dir;
  const std::filesystem::path viewer = viewer_dir.WriteScript(
      "viewer", "printf '%s\\n' \"$PWD\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
  const DesktopDatabase desktop(viewer.string() + " %f");
  const PeerProcess peer(ThreeDevices());
  auto program = Start();
  const std::optional<std::string> window = WaitForWindow(window_class, "Demo Bridges", 20s);
  ASSERT_TRUE(window);
  ASSERT_TRUE(TypeKeys(*window, {"Tab", "Tab", "Tab", "space"}));
  const std::filesystem::path args = viewer_dir.Path() / "args";
  for (int i = 0; i < 100 && !std::filesystem::exists(args); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(ReadWholeFile(args), cwd_.Path().string() + "\nZRB_User_Guide.pdf\n");
  EXPECT_EQ(program->Poll(), -1) << "the program goes on while the viewer runs";
}

}  // namespace
}  // namespace guitest
