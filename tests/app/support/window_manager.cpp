/*
 * Starts openbox as a child process, then checks the root window every 20 ms until a window
 * manager announces itself there, throwing SetUpFailed if openbox ends first or 30 s pass. Each
 * check opens its own display connection and closes it, so no X state is kept between checks. The
 * destructor stops openbox, allowing it 5 s.
 */
#include "window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

#include "testnet_support.h"

namespace guitest {
namespace {

// A window manager announces itself with the root window's _NET_SUPPORTING_WM_CHECK, once it has
// taken the screen.
bool ScreenIsManaged() {
  // A null name connects to the display named by DISPLAY.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, left = 0;
  unsigned char* data = nullptr;
  // Managed only when the property read succeeds and holds exactly one window id.
  const bool managed = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &left,
                                          &data) == Success &&
                       type == XA_WINDOW && items == 1;
  // Xlib allocated the property data, so it must be freed with XFree.
  if (data != nullptr) XFree(data);
  XCloseDisplay(display);
  return managed;
}

}  // namespace

WindowManager::WindowManager()
    : process_(std::make_unique<testsupport::ChildProcess>(
          std::vector<std::string>{"openbox", "--sm-disable"})) {
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       !ScreenIsManaged();) {
    // A non-negative Poll() is taken as openbox having ended.
    if (process_->Poll() >= 0) throw SetUpFailed("openbox ended before it managed the screen");
    if (std::chrono::steady_clock::now() > deadline)
      throw SetUpFailed("openbox did not manage the screen within 30 s");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() { process_->Stop(std::chrono::seconds(5)); }

}  // namespace guitest
