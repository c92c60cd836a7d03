// Main of the GUI tests that need a display but no network.
#include "gui_harness.h"

int main(int argc, char** argv) { return guitest::RunTests(argc, argv, {.display = true}); }
