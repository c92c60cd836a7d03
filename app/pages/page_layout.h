// The pieces that the serial pages are laid out from, so that each page builder reads as its
// layout: the page panel, its labels, fields and boxes, indents and stretching spacers.
#pragma once

#include <initializer_list>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxCheckBox;
class wxPanel;
class wxRadioBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

inline constexpr int kFieldHeight = 20;

// A page panel of `notebook`: tab traversal, no border.
wxPanel* NewPagePanel(wxWindow* notebook);
// The panel lays itself out with `outer`, which is fitted to it.
void SetPageSizer(wxPanel* page, wxSizer* outer);

wxStaticText* NewLabel(wxWindow* page, const wxString& text);
// Single-line, empty, `width` by 20 pixels.
wxTextCtrl* NewField(wxWindow* page, int width);
// `columns` is the major dimension: one stacks the choices, one per choice puts them on a line.
wxRadioBox* NewRadioBox(wxWindow* page, const wxString& title, const wxArrayString& choices,
                        int columns);
// "Reconnect after shutdown", cleared.
wxCheckBox* NewReconnectBox(wxWindow* page);

// A fixed spacer 20 pixels wide at the start of a row.
void AddIndent(wxSizer& row);
// A spacer of the given size that takes a share of the free space.
void AddStretch(wxSizer& sizer, int width, int height);
// A row of an indent followed by `items`.
wxSizer* IndentedRow(std::initializer_list<wxWindow*> items);
