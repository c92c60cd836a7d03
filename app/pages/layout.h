// The one home of the utility's layout: page panels, labels, fields and boxes, the spacers and
// rows they are placed with, the radio pages' labelled fields and choice sub-panels, and the
// spaced button row of the windows and dialogs. Each distance of the layouts is named once here
// or, when only one page uses it, once in that page.
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxButton;
class wxComboBox;
class wxControl;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxTextEntry;
class wxWindow;

// A fixed spacer of this width starts an indented row; boxes and sub-panels keep it on their left.
inline constexpr int kIndentWidth = 20;
// The stretching spacers that open and close a page's column and stand above its rows, unless a
// page gives another height.
inline constexpr int kRowStretch = 20;
// Between the rows or boxes of a page, as a fixed gap or a stretching one; also the shorter
// stretching spacer with which some radio pages open or close.
inline constexpr int kRowGap = 15;
// Around buttons and button rows, beside a field that follows its label, below a sub-panel row.
inline constexpr int kControlBorder = 10;
// Above and below a row of a column.
inline constexpr int kRowBorder = 7;
// Every single-line field; most are as wide as kFieldWidth, port numbers and names as given.
inline constexpr int kFieldHeight = 20;
inline constexpr int kFieldWidth = 100;
inline constexpr int kPortFieldWidth = 50;
inline constexpr int kNameFieldWidth = 200;

// Sizes. GTK draws larger widgets than the layouts' pixel sizes were chosen for: every size a
// layout gives (a field's, a notebook's, a window's) is a least size, and the control takes what
// its content needs when that is more.

// Makes the notebook's least size the larger of `least`, `tabs` (the most room its tabs need in
// any set of tabs it can show, from TabsRoom) and the size that shows the largest of `pages`
// whole (each page's own least size; pages kept out of the tabs count too).
void SetNotebookLeastSize(wxNotebook& notebook, std::initializer_list<wxWindow*> pages,
                          wxSize tabs, wxSize least = wxDefaultSize);
void SetNotebookLeastSize(wxNotebook& notebook, const std::vector<wxWindow*>& pages, wxSize tabs,
                          wxSize least = wxDefaultSize);
// The pages in the notebook's tabs now, in tab order.
std::vector<wxWindow*> PagesOf(const wxNotebook& notebook);

// A page panel: tab traversal, no border.
wxPanel* NewPagePanel(wxWindow* parent);
enum class SizeHints { none, taken };
// The panel lays itself out with `outer`, which is fitted to it; with `taken`, the panel first
// takes the sizer's minimum size as its size hints.
void SetPageSizer(wxWindow* page, wxSizer* outer, SizeHints hints = SizeHints::none);
// The same with the hints taken, and the page becomes the notebook's last page, not selected,
// without an image. A page is built with every row shown, so the size it is fitted to covers
// every state of the rows that a choice shows or hides, and stays its least size.
void AddBuiltPage(wxNotebook& notebook, wxPanel* page, wxSizer* outer, const wxString& title);
// Shows or hides the controls of a row that a choice shows or hides, then lays out again the
// panel that holds them and each panel above it up to its page, so that a row shown after the
// page was laid out without it finds its place. A hidden row keeps its room.
void ShowRow(std::initializer_list<wxWindow*> controls, bool shown);

wxStaticText* NewLabel(wxWindow* page, const wxString& text);
// Single-line, empty, `width` by kFieldHeight pixels at least and as tall as the toolkit draws a
// field, wide enough to show `widest` (the widest value it exists to show) whole; no style bits
// unless given. It takes only characters that a device value can hold.
wxTextCtrl* NewField(wxWindow* page, int width, long style = 0, const wxString& widest = wxString());
// The widest values of the fields that show an IP address, a port number or a MAC address (twelve
// hexadecimal digits; the figures are as wide as the widest letters a to f).
inline constexpr char kWidestAddress[] = "255.255.255.255";
inline constexpr char kWidestPort[] = "65535";
inline constexpr char kWidestMacAddress[] = "000000000000";
// The least size of a text control `width` by kFieldHeight that shows `widest` whole.
wxSize FieldLeastSize(wxControl& field, int width, const wxString& widest);
// `columns` is the major dimension: one stacks the choices, one per choice puts them on a line.
wxRadioBox* NewRadioBox(wxWindow* page, const wxString& title, const wxArrayString& choices,
                        int columns);
// A character that a device value cannot hold as one byte is refused when it is typed or pasted
// (the field keeps the rest of the text and the bell rings), so nothing is ever stored changed.
void AcceptOnlyOneByteCharacters(wxTextEntry& entry, wxWindow& control);

// The labels of a control's choices (table entries with a `label`), in order.
template <class Choices>
wxArrayString ChoiceLabels(const Choices& choices) {
  wxArrayString labels;
  for (const auto& choice : choices) labels.Add(choice.label);
  return labels;
}
wxArrayString TextList(std::initializer_list<const char*> texts);
template <class Texts>
wxArrayString TextList(const Texts& texts) {
  wxArrayString list;
  for (const char* text : texts) list.Add(text);
  return list;
}

// A fixed spacer kIndentWidth wide.
void AddIndent(wxSizer& row);
// A spacer of the given size that takes a share of the free space.
void AddStretch(wxSizer& sizer, int width, int height);
// A row of an indent followed by `items`.
wxSizer* IndentedRow(std::initializer_list<wxWindow*> items);
// Between two indents, the label taking the free width, then the field, `field_gap` to its left.
wxSizer* SpreadFieldRow(wxStaticText* label, wxWindow* field, int field_gap = 0);
// Each button keeps its natural width and the row's height, with stretching gaps before,
// between and after them.
wxSizer* SpacedButtonRow(std::initializer_list<wxButton*> buttons);

// How the control row of a labelled field keeps the field off the page's edge: a fixed spacer
// before it, or a border of the field's own on its left; both leave the same room.
enum class FieldIndent { spacer, border };
// A labelled field of a radio page, on two rows of `column`: a stretching spacer
// `stretch_height` high, the label row (indented), a gap, and the control row (indented further):
// the field and, when given, `beside` to its right.
void AddLabelledFieldRows(wxSizer& column, int stretch_height, wxStaticText* label,
                          wxWindow* field, wxWindow* beside = nullptr,
                          FieldIndent indent = FieldIndent::spacer);

// A panel of a radio page holding a choice box at its top left, outside its sizer, and below it
// one row of a dependent label and field, both made by the caller as children of Panel().
class ChoiceSubPanel {
 public:
  ChoiceSubPanel(wxWindow* page, const wxString& title, const wxArrayString& choices);

  wxPanel* Panel() const { return panel_; }
  wxRadioBox* Box() const { return box_; }
  // Lays out the dependent row, fits the sub-panel, which keeps that size as its least size
  // whether the row is shown or not, and adds it to the page's `column` after a stretching
  // spacer `stretch_height` high, indented.
  void AddTo(wxSizer& column, wxStaticText* label, wxWindow* field,
             int stretch_height = kRowStretch);
  // Shows or hides the dependent label and field (ShowRow).
  void ShowDependentRow(bool shown);

 private:
  wxPanel* panel_;
  wxRadioBox* box_;
  wxStaticText* label_ = nullptr;
  wxWindow* field_ = nullptr;
};

// Between a label and the short field that follows it on a radio page's row.
inline constexpr int kBesideLabelGap = 5;
// An indented row of a label and its field, `gap` to the label's right.
wxSizer* LabelThenFieldRow(wxStaticText* label, wxWindow* field, int gap = kBesideLabelGap);
// A label and a short field after it, made in this order, on a row of `column` below a gap;
// answers the field. `widest` as for NewField.
wxTextCtrl* AddShortFieldRow(wxWindow* page, wxSizer& column, const wxString& label,
                             const wxString& widest = wxString());
// A combo box that offers only `choices`, at least `width` by kFieldHeight pixels and wide enough
// for its widest choice, its text empty until a choice is selected.
wxComboBox* NewReadOnlyCombo(wxWindow* page, int width, const wxArrayString& choices);
