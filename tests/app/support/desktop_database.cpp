// Desktop entries and the environment that the MIME types manager reads them through.
#include "desktop_database.h"

#include <stdlib.h>

#include <wx/mimetype.h>

namespace guitest {
namespace {

const char* const desktop_variables[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                         "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};

// The manager reads the database once; this makes it read the one the environment names now.
void ReloadMimeTypes() {
  wxTheMimeTypesManager->ClearData();
  wxTheMimeTypesManager->Initialize();
}

}  // namespace

DesktopDatabase::DesktopDatabase(const std::string& viewer_exec) {
  for (const char* variable : desktop_variables) {
    const char* value = getenv(variable);
    saved_environment_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  const std::string root = dir_.Path().string();
  if (!viewer_exec.empty()) {
    dir_.Write("share/applications/guide-viewer.desktop",
               "[Desktop Entry]\nType=Application\nName=Guide viewer\nExec=" + viewer_exec +
                   "\nMimeType=application/pdf;\n");
  }
  dir_.Write("share/mime/globs2", "50:application/pdf:*.pdf\n");
  dir_.Write("home/.keep", "");
  setenv("HOME", (root + "/home").c_str(), 1);
  setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
  setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/home").c_str(), 1);
  setenv("XDG_CONFIG_DIRS", (root + "/home").c_str(), 1);
  ReloadMimeTypes();
}

DesktopDatabase::~DesktopDatabase() {
  for (std::size_t i = 0; i < saved_environment_.size(); ++i) {
    if (saved_environment_[i])
      setenv(desktop_variables[i], saved_environment_[i]->c_str(), 1);
    else
      unsetenv(desktop_variables[i]);
  }
  ReloadMimeTypes();
}

}  // namespace guitest
