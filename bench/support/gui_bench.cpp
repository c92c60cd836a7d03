// Starting and ending the toolkit for a window benchmark.
#include "gui_bench.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "guard.h"
#include "program/quorvel_app.h"

namespace {

class BenchApp : public QuorvelApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

namespace bench {

int RunWithToolkit(int argc, char** argv, int testnet_seconds, const std::function<int()>& measure) {
  const std::string why_not = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (!why_not.empty()) {
    std::fprintf(stderr, "refusing to run: %s\nrun: scripts/with-xvfb --testnet %d -- %s\n",
                 why_not.c_str(), testnet_seconds, argv[0]);
    return 2;
  }
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the toolkit: is DISPLAY set (scripts/with-xvfb)?\n");
    return 2;
  }
  const int status = measure();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}

// Only a running loop dispatches what the toolkit has pending: outside one, the window would
// never be mapped nor drawn until the first measured step ran a loop of its own.
void WaitUntilOnScreen(const wxWindow& window) {
  const auto start = std::chrono::steady_clock::now();
  wxGUIEventLoop loop;
  wxTimer check;
  check.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (window.IsShownOnScreen() &&
        std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(500))
      loop.Exit();
  });
  check.Start(10);
  loop.Run();
}

}  // namespace bench

// Product code reaches the application through wxGetApp(); in these programs it is BenchApp.
QuorvelApp& wxGetApp() { return *static_cast<QuorvelApp*>(wxApp::GetInstance()); }
