// A watch over a test program's own end, once its tests have run.
#pragma once

#include <chrono>

namespace guitest {

// A test program whose tests have run ends within moments; one still running `limit` later
// hangs in its teardown (the toolkit's clean-up, the static destructors, the sanitizers' exit
// work), where no test sees it. From now on a watcher process waits for this program's end: if
// it has not come by then, the watcher prints where each of its threads waits (print-stacks)
// and kills it, so that the run fails there and says why instead of running into its caller's
// time-out without a word. The watcher ends with the program.
void WatchTheExit(std::chrono::seconds limit);

}  // namespace guitest
