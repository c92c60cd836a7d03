// What a user does to a control, with the event the toolkit raises for it.
#pragma once

class wxRadioBox;

namespace guitest {

// The box takes the choice and raises its selection event, as a click on the choice does.
void Pick(wxRadioBox& box, int selection);

}  // namespace guitest
