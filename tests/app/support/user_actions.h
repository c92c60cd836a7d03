// What a user does to a control, with the event the toolkit raises for it, and the controls a
// user can do it to.
#pragma once

#include <vector>

class wxRadioBox;
class wxWindow;

namespace guitest {

// The box takes the choice and raises its selection event, as a click on the choice does.
void Pick(wxRadioBox& box, int selection);

// The radio boxes on `page` and on its panels, not those on the pages of a notebook on it, in
// the order they were made.
std::vector<wxRadioBox*> RadioBoxesOn(wxWindow& page);

}  // namespace guitest
