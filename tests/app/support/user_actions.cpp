// Picking choices as a user does.
#include "user_actions.h"

#include <wx/radiobox.h>

namespace guitest {

void Pick(wxRadioBox& box, int selection) {
  box.SetSelection(selection);
  wxCommandEvent event(wxEVT_RADIOBOX, box.GetId());
  event.SetInt(selection);
  event.SetString(box.GetString(static_cast<unsigned>(selection)));
  event.SetEventObject(&box);
  box.HandleWindowEvent(event);
}

}  // namespace guitest
