// Picking choices as a user does.
#include "user_actions.h"

#include <wx/notebook.h>
#include <wx/radiobox.h>

namespace guitest {

void Pick(wxRadioBox& box, int selection) {
  // SetSelection alone raises no event, so one is built and sent below.
  box.SetSelection(selection);
  wxCommandEvent event(wxEVT_RADIOBOX, box.GetId());
  event.SetInt(selection);
  event.SetString(box.GetString(static_cast<unsigned>(selection)));
  event.SetEventObject(&box);
  // Dispatched at once to the box's own handlers, as the toolkit would for a click.
  box.HandleWindowEvent(event);
}

namespace {

void CollectRadioBoxes(wxWindow& parent, std::vector<wxRadioBox*>& boxes) {
  for (wxWindow* child : parent.GetChildren()) {
    if (auto* box = dynamic_cast<wxRadioBox*>(child))
      boxes.push_back(box);
    else if (!dynamic_cast<wxNotebook*>(child) && !child->IsTopLevel())
      CollectRadioBoxes(*child, boxes);
  }
}

}  // namespace

std::vector<wxRadioBox*> RadioBoxesOn(wxWindow& page) {
  std::vector<wxRadioBox*> boxes;
  CollectRadioBoxes(page, boxes);
  return boxes;
}

}  // namespace guitest
