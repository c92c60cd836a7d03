// The row of buttons at the foot of the utility's dialogs and windows: each button keeps its
// natural width and the row's height, with stretching gaps before, between and after them.
#pragma once

#include <initializer_list>

class wxButton;
class wxSizer;

wxSizer* SpacedButtonRow(std::initializer_list<wxButton*> buttons);
