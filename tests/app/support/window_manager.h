// A window manager on the test display (Debian's openbox) for the life of the object: a window
// shown meanwhile gets the frame a desktop gives it, and with it the frame's extents.
#pragma once

#include <memory>

#include "peer_process.h"

namespace guitest {

class WindowManager {
 public:
  // Starts openbox and waits until it manages the screen; throws SetUpFailed when it does not.
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  std::unique_ptr<testsupport::ChildProcess> process_;
};

}  // namespace guitest
