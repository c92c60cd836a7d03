// What the radio page tests read of their controls.
#include "radio_pages_fixture.h"

#include <wx/ctrlsub.h>
#include <wx/textctrl.h>

namespace guitest {

std::vector<std::string> Entries(const wxItemContainerImmutable& box) {
  std::vector<std::string> entries;
  for (unsigned i = 0; i < box.GetCount(); ++i) entries.push_back(box.GetString(i).utf8_string());
  return entries;
}

std::string Text(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }

}  // namespace guitest
