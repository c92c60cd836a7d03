// Real time: a device that never answers costs the 150 open tries of 0.1 s.
#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "transport_fixture.h"

namespace rmptest {
namespace {

TEST_F(TransportTest, SilentDeviceGivesUpAfterAbout15Seconds) {
  StartPeer({Device("10.0.0.2", {{"faults", {{"silent", true}}}})});
  std::array<std::uint8_t, 100> reply{};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RMP_SendCommand(Address("10.0.0.2"), 1, Bytes{1}, 100'000, reply), -1);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(14'500));
  EXPECT_LT(took, std::chrono::milliseconds(22'500));  // each try's wake-up may come late under load
  EXPECT_EQ(Seen("open", 150).size(), 150u);
  EXPECT_EQ(peer_->Received("data").size(), 0u);
}

}  // namespace
}  // namespace rmptest
