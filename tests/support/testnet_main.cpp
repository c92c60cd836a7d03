// The main of every integration test binary: it runs the tests only inside the test network's
// host namespace, so nothing they open can broadcast on the machine's own network.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "guard.h"

int main(int argc, char** argv) {
  if (const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host); !why.empty()) {
    std::fprintf(stderr, "refusing to run: %s\n", why.c_str());
    return 2;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
