// Main of the GUI tests that open the transport: they need the display and the test network.
#include "gui_harness.h"

int main(int argc, char** argv) {
  return guitest::RunTests(argc, argv, {.display = true, .test_network = true});
}
