// Looking up the desktop's open command for the user guide.
#include "windows/help_command.h"

#include <memory>

#include <wx/filename.h>
#include <wx/mimetype.h>

const char userGuideFile[] = "ZRB_User_Guide.pdf";

// A name without an extension has no file type to look up, so the result is empty without reading
// the MIME database.
wxString OpenCommandFor(const wxString& file) {
  wxString extension;
  wxFileName::SplitPath(file, nullptr, nullptr, &extension);
  if (extension.empty()) return wxString();
  // Owns the file type the manager returns, which may be null, and deletes it on every return
  // below.
  const std::unique_ptr<wxFileType> type(
      wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
  wxString command;
  if (!type || !type->GetOpenCommand(&command, wxFileType::MessageParameters(file, wxString())))
    return wxString();
  return command;
}

const wxString& HelpCommand::Get() {
  // Looked up on the first call only: an empty command is kept as well, so a missing viewer is not
  // searched for again.
  if (!command_) command_ = OpenCommandFor(userGuideFile);
  return *command_;
}
