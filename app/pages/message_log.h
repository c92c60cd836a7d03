// The message log of a configuration window, as its pages report into it.
#pragma once

#include <optional>

#include <wx/string.h>

class MessageLog {
 public:
  // Replaces the log with `text` when one is given; with `show`, the window shows the whole log
  // and comes to the front.
  virtual void SetLog(const std::optional<wxString>& text, bool show) = 0;

 protected:
  ~MessageLog() = default;
};
