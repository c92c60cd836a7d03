// A private desktop database for the user-guide look-up: the environment points the MIME types
// manager at a scratch directory that holds a PDF viewer entry, or none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace guitest {

class DesktopDatabase {
 public:
  // With `viewer_exec` empty there is no open command for PDF files; otherwise a desktop entry
  // for application/pdf runs it (the text of an Exec line, such as "/path/viewer %f").
  explicit DesktopDatabase(const std::string& viewer_exec);
  ~DesktopDatabase();

  const ScratchDir& Dir() const { return dir_; }

 private:
  ScratchDir dir_;
  std::vector<std::optional<std::string>> saved_environment_;
};

}  // namespace guitest
