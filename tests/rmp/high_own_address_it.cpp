// Run by the harness with the host name resolving to 128.0.0.0: with its top bit cleared that is
// the RMP address 0, which is an address like any other.
#include <gtest/gtest.h>

#include "transport_fixture.h"

namespace rmptest {
namespace {

TEST_F(TransportTest, OwnAddressWithOnlyTheTopBitSetIsZero) {
  StartPeer({Device("10.0.0.2")});
  ASSERT_EQ(RMP_SendPoll(), 0);
  EXPECT_EQ(Be32(Seen("poll").at(0), 8), 0u);
}

}  // namespace
}  // namespace rmptest
