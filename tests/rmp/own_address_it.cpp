// Run by the harness with a host name that resolves to nothing: the transport cannot make its
// own RMP address, and leaves no socket behind.
#include <gtest/gtest.h>

#include "rmp/discovery.h"
#include "rmp/rmpadmin.h"

TEST(OwnAddress, UnresolvableHostNameGives128) {
  EXPECT_EQ(QUOR_OpenCommunication(), 128);
  EXPECT_EQ(RMP_SendPoll(), -1);  // no socket is open
}
