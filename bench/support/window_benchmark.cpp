// The window benchmarks' start and end.
#include "window_benchmark.h"

#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "guard.h"

namespace bench {

int RunWindowBenchmark(int argc, char** argv, wxApp* app, int seconds,
                       const std::function<int()>& measure) {
  const std::string why_not = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why_not.empty()) {
    std::fprintf(stderr, "refusing to run: %s\nrun: scripts/with-xvfb --testnet %d -- %s\n",
                 why_not.c_str(), seconds, argv[0]);
    // Before SetInstance nothing else refers to `app`, so it is deleted here.
    delete app;
    return 2;
  }
  wxApp::SetInstance(app);
  // CallOnInit runs the start-up of the given app; `measure` then runs with no main loop started.
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the toolkit: is DISPLAY set (scripts/with-xvfb)?\n");
    return 2;
  }
  const int status = measure();
  // OnExit runs before wxEntryCleanup, while the toolkit is still up.
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

}  // namespace bench
