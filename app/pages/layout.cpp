// The layout pieces.
#include "pages/layout.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "model/rows/row_text.h"

namespace {

// Radio pages: the label row's indent, the gap below it, the field row's deeper indent.
constexpr int kLabelGap = 10;
// The control row's indent, used either as a fixed spacer or as the field's left border. Against
// the label row's kIndentWidth of 20, it sets a field 10 pixels further in than its label.
constexpr int kFieldIndent = 30;
// A choice sub-panel: the box sits above the sizer's rows, so they start below it; it is made
// taller than it needs, so that its frame is not cut. The dependent field keeps a gap on its right.
constexpr int kBoxRoom = 40;
// Added to the box's natural height in the constructor. AddTo then reserves at least that taller
// height above the dependent row: a box 50 high becomes 75, so the row starts 75 down rather than
// kBoxRoom's 40.
constexpr int kBoxExtraHeight = 25;
constexpr int kDependentGap = 20;

}  // namespace

wxPanel* NewPagePanel(wxWindow* parent) {
  return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxTAB_TRAVERSAL | wxNO_BORDER);
}

// The size hints come before the fit, so the panel's minimum size is already the sizer's when Fit
// resizes it. With none, the panel is only resized and keeps whatever minimum it had.
void SetPageSizer(wxWindow* page, wxSizer* outer, SizeHints hints) {
  page->SetAutoLayout(true);
  page->SetSizer(outer);
  if (hints == SizeHints::taken) outer->SetSizeHints(page);
  outer->Fit(page);
}

void AddBuiltPage(wxNotebook& notebook, wxPanel* page, wxSizer* outer, const wxString& title) {
  SetPageSizer(page, outer, SizeHints::taken);
  notebook.AddPage(page, title, false);
}

namespace {

// From the panel that holds a row up to its page, the page last.
void LayOutUpToPage(wxWindow& holder) {
  // The climb stops at a top-level window or when the parent runs out. The check after each Layout
  // makes the window whose parent is a book control, the page, the last one laid out.
  for (wxWindow* panel = &holder; panel && !panel->IsTopLevel(); panel = panel->GetParent()) {
    panel->Layout();
    if (dynamic_cast<wxBookCtrlBase*>(panel->GetParent())) return;
  }
}

}  // namespace

void ShowRow(std::initializer_list<wxWindow*> controls, bool shown) {
  for (wxWindow* control : controls) control->Show(shown);
  // The first control's parent is taken as the panel that holds the row. An empty list shows
  // nothing and lays nothing out.
  if (controls.size() > 0) LayOutUpToPage(*(*controls.begin())->GetParent());
}

wxStaticText* NewLabel(wxWindow* page, const wxString& text) {
  return new wxStaticText(page, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
}

// The toolkit's size for a text of a given width is never below its default field width, so the
// frame around the text is taken from a text wider than that.
wxSize FieldLeastSize(wxControl& field, int width, const wxString& widest) {
  // The height is the larger of kFieldHeight and the toolkit's best height. The width starts at
  // `width` and can only grow.
  wxSize least(width, std::max(kFieldHeight, field.GetBestSize().y));
  if (widest.empty()) return least;
  constexpr int kWideText = 400;
  // The text cursor after the last character takes room of its own.
  constexpr int kCursorRoom = 2;
  // The frame is what the control adds around its text. If a 400 text width asks 412, the frame is
  // 12, and a widest text 90 wide needs 90 + 12 + 2 = 104, so a width of 100 grows to 104.
  const int frame = field.GetSizeFromTextSize(kWideText).x - kWideText;
  least.IncTo(wxSize(field.GetTextExtent(widest).x + frame + kCursorRoom, 0));
  return least;
}

wxTextCtrl* NewField(wxWindow* page, int width, long style, const wxString& widest) {
  auto* field = new wxTextCtrl(page, wxID_ANY, wxString(), wxDefaultPosition,
                               wxSize(width, kFieldHeight), style);
  field->SetMinSize(FieldLeastSize(*field, width, widest));
  // The field is both the entry read and the window bound, so the handler's reference lives
  // exactly as long as its binding.
  AcceptOnlyOneByteCharacters(*field, *field);
  return field;
}

void SetNotebookLeastSize(wxNotebook& notebook, const std::vector<wxWindow*>& pages, wxSize tabs,
                          wxSize least) {
  wxSize largest_page(0, 0);
  // Width and height grow separately, so a tall narrow page and a short wide one together ask for
  // a tall wide notebook.
  for (const wxWindow* page : pages) largest_page.IncTo(page->GetEffectiveMinSize());
  wxSize size = notebook.CalcSizeFromPage(largest_page);
  size.IncTo(tabs);
  // `least` defaults to wxDefaultSize, whose -1 sides never raise the size.
  size.IncTo(least);
  notebook.SetMinSize(size);
}

void SetNotebookLeastSize(wxNotebook& notebook, std::initializer_list<wxWindow*> pages,
                          wxSize tabs, wxSize least) {
  SetNotebookLeastSize(notebook, std::vector<wxWindow*>(pages), tabs, least);
}

std::vector<wxWindow*> PagesOf(const wxNotebook& notebook) {
  std::vector<wxWindow*> pages;
  for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) pages.push_back(notebook.GetPage(i));
  return pages;
}

wxRadioBox* NewRadioBox(wxWindow* page, const wxString& title, const wxArrayString& choices,
                        int columns) {
  return new wxRadioBox(page, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, choices, columns,
                        wxRA_SPECIFY_COLS);
}

void AcceptOnlyOneByteCharacters(wxTextEntry& entry, wxWindow& control) {
  control.Bind(wxEVT_TEXT, [&entry](wxCommandEvent& event) {
    // Skipping first lets other text handlers run, on the early return too.
    event.Skip();
    const std::wstring typed = entry.GetValue().ToStdWstring();
    // The common case: nothing refused, the text is left as typed.
    if (std::all_of(typed.begin(), typed.end(), TravelsAsOneByte)) return;
    std::wstring kept;
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(kept), TravelsAsOneByte);
    const long removed = static_cast<long>(typed.size() - kept.size());
    const long insertion = entry.GetInsertionPoint();
    // ChangeValue sends no text event, so this handler does not run again on its own change.
    entry.ChangeValue(kept);
    // The cursor moves back by the count removed, kept within the new text. Typing "abcé" with the
    // cursor at 4 removes 1 character, giving 3, the end of "abc".
    entry.SetInsertionPoint(std::clamp(insertion - removed, 0L, static_cast<long>(kept.size())));
    wxBell();
  });
}

wxArrayString TextList(std::initializer_list<const char*> texts) {
  wxArrayString list;
  for (const char* text : texts) list.Add(text);
  return list;
}

void AddIndent(wxSizer& row) { row.Add(kIndentWidth, 0); }

void AddStretch(wxSizer& sizer, int width, int height) { sizer.Add(width, height, 1); }

wxSizer* IndentedRow(std::initializer_list<wxWindow*> items) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*row);
  for (wxWindow* item : items) row->Add(item);
  return row;
}

wxSizer* SpreadFieldRow(wxStaticText* label, wxWindow* field, int field_gap) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*row);
  row->Add(label, 1);
  row->Add(field, 0, wxLEFT, field_gap);
  AddIndent(*row);
  return row;
}

wxSizer* SpacedButtonRow(std::initializer_list<wxButton*> buttons) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The stretches share the free width equally, so n buttons have n + 1 equal gaps, each at least
  // kControlBorder wide.
  AddStretch(*row, kControlBorder, 0);
  for (wxButton* button : buttons) {
    row->Add(button, 0, wxEXPAND);
    AddStretch(*row, kControlBorder, 0);
  }
  return row;
}

void AddLabelledFieldRows(wxSizer& column, int stretch_height, wxStaticText* label,
                          wxWindow* field, wxWindow* beside, FieldIndent indent) {
  AddStretch(column, 0, stretch_height);
  auto* label_row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*label_row);
  label_row->Add(label);
  column.Add(label_row, 0, wxEXPAND);
  column.Add(0, kLabelGap);
  auto* control_row = new wxBoxSizer(wxHORIZONTAL);
  if (indent == FieldIndent::spacer) {
    control_row->Add(kFieldIndent, 0);
    control_row->Add(field);
  } else {
    control_row->Add(field, 0, wxLEFT, kFieldIndent);
  }
  // Without `beside`, the control row holds only the indent and the field.
  if (beside) control_row->Add(beside, 0, wxLEFT, kControlBorder);
  column.Add(control_row, 0, wxEXPAND);
}

ChoiceSubPanel::ChoiceSubPanel(wxWindow* page, const wxString& title, const wxArrayString& choices)
    : panel_(NewPagePanel(page)),
      box_(new wxRadioBox(panel_, wxID_ANY, title, wxPoint(0, 0), wxDefaultSize, choices, 1,
                          wxRA_SPECIFY_ROWS)) {
  // The box is placed by hand at the panel's corner, outside any sizer, so its size is set here
  // directly. One row with wxRA_SPECIFY_ROWS puts the choices side by side.
  const wxSize natural = box_->GetSize();
  box_->SetSize(natural.GetWidth(), natural.GetHeight() + kBoxExtraHeight);
}

void ChoiceSubPanel::AddTo(wxSizer& column, wxStaticText* label, wxWindow* field,
                           int stretch_height) {
  auto* inner = new wxBoxSizer(wxVERTICAL);
  // At least the box's own height, so that the sub-panel never cuts its frame off.
  inner->Add(0, std::max(kBoxRoom, box_->GetSize().y));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(kControlBorder, 0);
  row->Add(label);
  row->Add(field, 0, wxRIGHT, kDependentGap);
  inner->Add(row, 0, wxBOTTOM, kControlBorder);
  // The least size is fixed here while the row is still shown, so hiding the row later leaves the
  // sub-panel its room.
  SetPageSizer(panel_, inner, SizeHints::taken);
  AddStretch(column, 0, stretch_height);
  column.Add(panel_, 0, wxEXPAND | wxLEFT, kIndentWidth);
  // These stay null until AddTo runs, and ShowDependentRow uses them, so AddTo must come first.
  label_ = label;
  field_ = field;
}

void ChoiceSubPanel::ShowDependentRow(bool shown) {
  if (shown) {
    // Hiding and showing the box again has the sub-panel redrawn around the row.
    box_->Hide();
    box_->Show();
  }
  ShowRow({label_, field_}, shown);
}

wxSizer* LabelThenFieldRow(wxStaticText* label, wxWindow* field, int gap) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddIndent(*row);
  row->Add(label);
  row->Add(field, 0, wxLEFT, gap);
  return row;
}

wxTextCtrl* AddShortFieldRow(wxWindow* page, wxSizer& column, const wxString& label,
                             const wxString& widest) {
  wxStaticText* label_text = NewLabel(page, label);
  wxTextCtrl* field = NewField(page, kPortFieldWidth, 0, widest);
  column.Add(0, kRowGap);
  // The gap goes above the row, so a column opens each such row with kRowGap.
  column.Add(LabelThenFieldRow(label_text, field));
  return field;
}

wxComboBox* NewReadOnlyCombo(wxWindow* page, int width, const wxArrayString& choices) {
  auto* combo = new wxComboBox(page, wxID_ANY, wxString(), wxDefaultPosition,
                               wxSize(width, kFieldHeight), choices, wxCB_READONLY);
  wxString widest;
  // The choice is picked by drawn width, not by character count. Ties keep the earlier choice, and
  // starting from an empty string lets any visible choice win the first comparison.
  for (const wxString& choice : choices)
    if (combo->GetTextExtent(choice).x > combo->GetTextExtent(widest).x) widest = choice;
  combo->SetMinSize(FieldLeastSize(*combo, width, widest));
  return combo;
}
