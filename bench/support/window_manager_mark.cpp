// A window manager's check window without a window manager.
#include "window_manager_mark.h"

#include <X11/Xatom.h>

namespace bench {
namespace {

bool HasProperty(Display* display, Window window, Atom property) {
  int count = 0;
  Atom* properties = XListProperties(display, window, &count);
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || properties[i] == property;
  if (properties) XFree(properties);
  return found;
}

}  // namespace

WindowManagerMark::WindowManagerMark() : display_(XOpenDisplay(nullptr)) {
  if (!display_) return;
  const Window root = DefaultRootWindow(display_);
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  if (HasProperty(display_, root, check)) return;
  // The check window names itself, as the hints ask, so that a stale mark is told from a live one.
  check_window_ = XCreateSimpleWindow(display_, root, -1, -1, 1, 1, 0, 0, 0);
  const auto* named = reinterpret_cast<const unsigned char*>(&check_window_);
  XChangeProperty(display_, check_window_, check, XA_WINDOW, 32, PropModeReplace, named, 1);
  XChangeProperty(display_, root, check, XA_WINDOW, 32, PropModeReplace, named, 1);
  XChangeProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTED", False), XA_ATOM, 32,
                  PropModeReplace, nullptr, 0);
  XSync(display_, False);
}

WindowManagerMark::~WindowManagerMark() {
  if (!display_) return;
  if (made()) {
    const Window root = DefaultRootWindow(display_);
    XDeleteProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False));
    XDeleteProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTED", False));
    XDestroyWindow(display_, check_window_);
  }
  XCloseDisplay(display_);
}

}  // namespace bench
