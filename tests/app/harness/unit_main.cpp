// Main of the tests that need neither the display nor the network.
#include "gui_harness.h"

int main(int argc, char** argv) { return guitest::RunTests(argc, argv, {.display = false}); }
