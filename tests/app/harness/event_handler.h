// Running a step the way the program runs its event handlers: from inside a running event loop,
// so that the nested event processing of a long step (QuorvelApp::Flush) finds an active loop
// and dispatches what is pending, idle processing and deferred deletions included. Outside a
// loop, as a test body or a benchmark runs, that processing does nothing at all.
#pragma once

#include <functional>

// Starts an event loop, runs `step` from it as a timer's handler, and returns once `step` has.
void RunAsEventHandler(const std::function<void()>& step);
