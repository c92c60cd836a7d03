// The display's map notices and damage reports.
#include "screen_watch.h"

#include <poll.h>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace {

// The result is rounded down and clamped at 0, so once the deadline has passed, poll returns at
// once and reports a timeout.
int MillisecondsUntil(ScreenWatch::Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - ScreenWatch::Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

// On failure the constructor stops early and leaves damage_ at 0, which the destructor checks
// before destroying it.
ScreenWatch::ScreenWatch() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) {
    failure_ = "cannot open the display: is DISPLAY set (scripts/with-xvfb)?";
    return;
  }
  int error_base = 0;
  if (!XDamageQueryExtension(display_, &damage_event_base_, &error_base)) {
    failure_ = "the display has no damage extension";
    return;
  }
  root_ = DefaultRootWindow(display_);
  // Top-level windows are the root's children: their maps are reported to the root.
  XSelectInput(display_, root_, SubstructureNotifyMask);
  // Damage to the root window includes every window on it, reported rectangle by rectangle.
  damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
  // Waits until the server has processed the selection and the damage object, so reports about any
  // program started afterwards are not missed.
  XSync(display_, False);
}

ScreenWatch::~ScreenWatch() {
  if (display_ == nullptr) return;
  if (damage_ != 0) XDamageDestroy(display_, damage_);
  XCloseDisplay(display_);
}

// `drawn` and `mapped_window` change only when this event is of their kind; callers reset them
// before each call.
bool ScreenWatch::NextEvent(Clock::time_point deadline, const Area* area, bool& drawn,
                            unsigned long& mapped_window) {
  // XPending reads whatever the connection has buffered; poll sleeps only when nothing is queued.
  // A timeout or a poll error returns false.
  while (XPending(display_) == 0) {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    if (poll(&connection, 1, MillisecondsUntil(deadline)) <= 0) return false;
  }
  XEvent event;
  XNextEvent(display_, &event);
  // Only map notices sent to the root itself count, so only top-level windows are seen.
  if (event.type == MapNotify && event.xmap.event == root_) mapped_window = event.xmap.window;
  if (event.type == damage_event_base_ + XDamageNotify && area != nullptr) {
    const XRectangle& rect = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
    // This is a half-open overlap test. With area x = 100 and width 50, which covers 100 to 149, a
    // rectangle at x = 150 does not count as drawn.
    drawn = rect.x < area->x + area->width && area->x < rect.x + rect.width &&
            rect.y < area->y + area->height && area->y < rect.y + rect.height;
  }
  return true;
}

std::optional<ScreenWatch::Shown> ScreenWatch::WaitUntilDrawn(const std::string& title,
                                                              Clock::time_point deadline) {
  std::optional<Clock::time_point> mapped;
  for (;;) {
    bool drawn = false;
    unsigned long window = 0;
    // Damage is ignored until the titled window has been mapped, so drawing by other windows
    // before that does not count.
    if (!NextEvent(deadline, mapped ? &shown_area_ : nullptr, drawn, window)) return std::nullopt;
    const Clock::time_point now = Clock::now();
    if (drawn) return Shown{*mapped, now};
    // After the first matching window is mapped, later map notices are ignored, including those of
    // other windows with the same title.
    if (window == 0 || mapped) continue;
    char* name = nullptr;
    const bool titled = XFetchName(display_, window, &name) != 0 && name == title;
    if (name != nullptr) XFree(name);
    XWindowAttributes attributes;
    if (!titled || XGetWindowAttributes(display_, window, &attributes) == 0) continue;
    mapped = now;
    // For a child of the root these coordinates are in root coordinates, the same ones the root's
    // damage rectangles use.
    shown_area_ = {attributes.x, attributes.y, attributes.width, attributes.height};
  }
}

void ScreenWatch::WaitUntilQuiet(Clock::duration quiet, Clock::time_point deadline) {
  Clock::time_point last_drawn = Clock::now();
  for (;;) {
    // Each overlapping damage pushes the end out. With a quiet time of 250 ms and damage at 100
    // ms, the wait runs to 350 ms, and never past `deadline`.
    const Clock::time_point until = std::min(deadline, last_drawn + quiet);
    bool drawn = false;
    unsigned long window = 0;
    if (!NextEvent(until, &shown_area_, drawn, window)) return;
    if (drawn) last_drawn = Clock::now();
  }
}

bool ScreenWatch::RootHasProperty(const char* name) {
  // With only_if_exists True, an atom that was never interned gives None, and then no property can
  // carry that name.
  const Atom atom = XInternAtom(display_, name, True);
  if (atom == None) return false;
  int count = 0;
  Atom* properties = XListProperties(display_, root_, &count);
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || properties[i] == atom;
  if (properties != nullptr) XFree(properties);
  return found;
}
