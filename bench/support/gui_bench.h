// What the benchmarks that measure windows share: the toolkit started under the utility's
// application class with a start-up that does nothing (each benchmark builds what it measures),
// only in the test network with a display, and a wait until a window is drawn on the screen.
#pragma once

#include <functional>

class wxWindow;

namespace bench {

// Refuses outside the test network's host namespace (status 2, naming the command that runs it
// there with `testnet_seconds`), starts the toolkit (2 without a display), runs `measure` and
// returns its status.
int RunWithToolkit(int argc, char** argv, int testnet_seconds, const std::function<int()>& measure);

// Runs an event loop until `window` is on the screen and has been for half a second: it is
// mapped, and drawn on every change, only some time after it was first shown.
void WaitUntilOnScreen(const wxWindow& window);

}  // namespace bench
