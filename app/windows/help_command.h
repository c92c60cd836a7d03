// The user guide and the desktop command that opens it.
#pragma once

#include <optional>

#include <wx/string.h>

extern const char userGuideFile[];

// The desktop's open command for `file`, found through its extension in the MIME database; empty
// when the extension has no file type or the type has no open command.
wxString OpenCommandFor(const wxString& file);

// The user guide's open command, looked up when it is first asked for and kept from then on.
// Reading the MIME database costs a tenth of a second, which start-up need not spend on a guide
// that most runs never open.
class HelpCommand {
 public:
  const wxString& Get();

 private:
  std::optional<wxString> command_;
};
