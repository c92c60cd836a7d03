// Main of the tests that start the real program: the test network, and no toolkit of their own.
#include "gui_harness.h"

int main(int argc, char** argv) {
  return guitest::RunTests(argc, argv, {.display = false, .test_network = true});
}
