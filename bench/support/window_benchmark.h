// The start and end of a benchmark that measures windows: the refusal outside the test network's
// host namespace, the toolkit started on the display that scripts/with-xvfb made, and ended.
#pragma once

#include <functional>

class wxApp;

namespace bench {

// Runs `measure` with `app` as the application object and answers its status, or 2 when the
// process is outside the test network or the toolkit does not start; `seconds` is the test
// network's time limit that the refusal suggests.
int RunWindowBenchmark(int argc, char** argv, wxApp* app, int seconds,
                       const std::function<int()>& measure);

}  // namespace bench
