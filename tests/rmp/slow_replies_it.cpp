// Real time, one test each: a device that never answers the open request costs the device
// commands their 150 tries, and an announcement acknowledged but never answered costs two 7 s waits.
#include <gtest/gtest.h>

#include <chrono>

#include "rmp/component_upload.h"
#include "rmp/device_commands.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

using Clock = std::chrono::steady_clock;

class SlowReplyTest : public TransportTest {};

TEST_F(SlowReplyTest, DeviceThatAnswersOnlyPollsGives130) {
  StartListedDevice({{"faults", {{"polls_only", true}}}});
  const auto start = Clock::now();
  EXPECT_EQ(QUOR_ResetQuor(0, ""), 130);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(14'500));
}

TEST_F(SlowReplyTest, UnansweredAnnouncementGives130AfterTwoWaits) {
  StartListedDevice({{"faults", {{"commands", {{"81", {{"no_reply", true}}}}}}}});
  const auto start = Clock::now();
  EXPECT_EQ(QUOR_StartComponentUpload(0, "", component{SW_COMP, 0, SW_COMP_302_MAIN, 0, 1, 0, 0}), 130);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(13'900));
  EXPECT_LT(took, std::chrono::milliseconds(21'000));  // well short of a third wait
  Fence();
  EXPECT_EQ(peer_->Received("data").size(), 2u);
}

}  // namespace
}  // namespace rmptest
