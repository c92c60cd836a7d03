// What every page that shows configuration rows offers the notebook that drives it: show the
// rows, store the display, check the fields, and act after a successful write.
#pragma once

#include <wx/string.h>

class ConfigRows;

class ConfigPage {
 public:
  virtual ~ConfigPage() = default;

  // The window's rows into the controls; no control's handler runs, so what depends on a
  // selection is set here as its handler would set it.
  virtual void ShowConfig(ConfigRows& window) = 0;
  // The controls into the window's rows when `toStatic` is 0, else into the scratch rows that
  // serve only to compare the display with the rows.
  virtual void SetConfigFromDisplay(ConfigRows& window, char toStatic) = 0;
  // Runs every check and appends one message per bad field to `errors`; true when all passed.
  virtual bool ConfigIsValid(wxString& errors) = 0;
  // Most pages have nothing to do after a write.
  virtual void PostUpdateActions() {}
};
