// The password dialog: its two layouts, the modal run a caller makes of it, the comparison of
// the two entries with its message box, and Cancel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "run_command.h"
#include "windows/password_dialog.h"

namespace {

using guitest::ProcessPendingEvents;

// The message the mismatch box must carry.
constexpr char kMismatchText[] = "Your entries don't match\n Please retype";

// Returns the text entries in child order, so index 0 is the first entry and index 1 the re-entry.
std::vector<wxTextCtrl*> Entries(wxWindow* dialog) {
  std::vector<wxTextCtrl*> entries;
  for (wxWindow* child : dialog->GetChildren())
    if (auto* entry = dynamic_cast<wxTextCtrl*>(child)) entries.push_back(entry);
  return entries;
}

// Finds the button by its label within the dialog and hands it a button event directly. If there
// is no such button, the ASSERT ends the helper and the test fails.
void Click(wxWindow* dialog, const char* label) {
  auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel(label, dialog));
  ASSERT_NE(button, nullptr) << label;
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->HandleWindowEvent(click);
}

// Answers the dialog's modal run as a user would: types the entries, then clicks the buttons in
// order. The run ends with whatever the dialog's own handlers decided.
class AnswerPasswordDialog : public wxExpectModalBase<PasswordDialog, AnswerPasswordDialog> {
 public:
  AnswerPasswordDialog(const char* first, std::optional<const char*> second,
                       std::vector<const char*> clicks)
      : first_(first), second_(second), clicks_(std::move(clicks)) {}

 protected:
  // SetValue sends text-change events, unlike ChangeValue. Returning the dialog's own return code
  // lets its handlers, not this hook, decide the run's result.
  int OnInvoked(PasswordDialog* dialog) const override {
    const std::vector<wxTextCtrl*> entries = Entries(dialog);
    EXPECT_EQ(entries.size(), second_ ? 2u : 1u);
    // The guards keep a wrong entry count from indexing past the end; the count itself is already
    // checked above.
    if (!entries.empty()) entries[0]->SetValue(first_);
    if (second_ && entries.size() > 1) entries[1]->SetValue(*second_);
    for (const char* label : clicks_) Click(dialog, label);
    return dialog->GetReturnCode();
  }

 private:
  const char* first_;
  std::optional<const char*> second_;
  std::vector<const char*> clicks_;
};

// The mismatch message box, with the password dialog as its parent when given. A dialog that the
// hook answers is never on the screen, and a modal box takes no parent that is not.
class ExpectMismatchBox : public wxExpectModalBase<wxMessageDialog, ExpectMismatchBox> {
 public:
  explicit ExpectMismatchBox(const wxWindow* parent = nullptr) : parent_(parent) {}

 protected:
  // The box must be an error with a single OK button, centred, with the fixed caption and message.
  int OnInvoked(wxMessageDialog* box) const override {
    EXPECT_EQ(box->GetCaption(), "Password error");
    EXPECT_EQ(box->GetMessage(), kMismatchText);
    const long style = box->GetMessageDialogStyle();
    EXPECT_TRUE(style & wxICON_ERROR);
    EXPECT_TRUE(style & wxOK);
    EXPECT_TRUE(style & wxCENTRE);
    EXPECT_FALSE(style & (wxYES_NO | wxCANCEL));
    if (parent_) {
      EXPECT_EQ(box->GetParent(), parent_);
    }
    // OK is the box's only button, so this is the only answer it can get.
    return wxID_OK;
  }

 private:
  const wxWindow* parent_;
};

// The result of one modal run, together with the string the dialog was given to write into.
struct DialogRun {
  int result;
  wxString output;
};

// output starts as preset and result as -1. A dialog that never writes the string, or a run that
// never returns, stays visible in the result.
DialogRun RunDialog(bool twice, const char* first, std::optional<const char*> second,
              std::vector<const char*> clicks, const wxString& preset = "preset") {
  DialogRun run{-1, preset};
  // The dialog is given run.output, and the tests check what it leaves there once the run ends.
  PasswordDialog dialog(run.output, twice);
  wxTEST_DIALOG(run.result = dialog.ShowModal(),
                AnswerPasswordDialog(first, second, std::move(clicks)));
  return run;
}

// Labels in creation order, with each entry shown as "<entry>" because its label is not text to
// compare.
std::vector<wxString> CreatedLabels(wxWindow* dialog) {
  std::vector<wxString> labels;
  for (wxWindow* child : dialog->GetChildren()) {
    if (dynamic_cast<wxTextCtrl*>(child))
      labels.push_back("<entry>");
    else
      labels.push_back(child->GetLabel());
  }
  return labels;
}

// A masked single-line entry, empty when built.
void ExpectPasswordEntry(const wxTextCtrl* entry) {
  EXPECT_TRUE(entry->HasFlag(wxTE_PASSWORD));
  EXPECT_FALSE(entry->IsMultiLine());
  EXPECT_GE(entry->GetSize().x, 100) << "the size given is the least size";
  EXPECT_GE(entry->GetSize().y, 20);
  EXPECT_EQ(entry->GetValue(), "");
}

// A row of the outer sizer: spacer 20, label (proportion 1), entry (10 on its left), spacer 20;
// the row itself with proportion 1, full width, 7 above and below.
void ExpectEntryRow(const wxSizerItem* row, const wxString& label, const wxTextCtrl* entry) {
  EXPECT_EQ(row->GetProportion(), 1);
  EXPECT_EQ(row->GetFlag() & (wxEXPAND | wxALL), wxEXPAND | wxTOP | wxBOTTOM);
  EXPECT_EQ(row->GetBorder(), 7);
  const wxSizerItemList& items = row->GetSizer()->GetChildren();
  ASSERT_EQ(items.size(), 4u);
  auto item = items.begin();
  // Only the first and last items are checked here as 20-pixel fixed spacers; item then steps to
  // the label and the entry between them.
  for (const wxSizerItem* spacer : {items.front(), items.back()}) {
    EXPECT_TRUE(spacer->IsSpacer());
    EXPECT_EQ(spacer->GetMinSize().GetWidth(), 20);
    EXPECT_EQ(spacer->GetProportion(), 0);
  }
  ++item;
  const auto* text = dynamic_cast<const wxStaticText*>((*item)->GetWindow());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetLabel(), label);
  EXPECT_EQ((*item)->GetProportion(), 1);
  ++item;
  EXPECT_EQ((*item)->GetWindow(), entry);
  EXPECT_EQ((*item)->GetProportion(), 0);
  // Masking with wxALL keeps only the side flags, so the entry's 10-pixel border is on its left
  // alone.
  EXPECT_EQ((*item)->GetFlag() & wxALL, wxLEFT);
  EXPECT_EQ((*item)->GetBorder(), 10);
}

// Stretching 10-pixel spacers around and between the two buttons, each growing to the row's
// height; the row with proportion 0, full width, 10 on all sides.
void ExpectButtonRow(const wxSizerItem* row, const char* ok_label) {
  EXPECT_EQ(row->GetProportion(), 0);
  EXPECT_EQ(row->GetFlag() & (wxEXPAND | wxALL), wxEXPAND | wxALL);
  EXPECT_EQ(row->GetBorder(), 10);
  const wxSizerItemList& items = row->GetSizer()->GetChildren();
  ASSERT_EQ(items.size(), 5u);
  int position = 0;
  // Even positions 0, 2 and 4 are stretching spacers. Odd positions hold the buttons: 1 is the OK
  // button and 3 is Cancel.
  for (const wxSizerItem* item : items) {
    if (position % 2 == 0) {
      EXPECT_TRUE(item->IsSpacer()) << position;
      EXPECT_EQ(item->GetMinSize().GetWidth(), 10) << position;
      EXPECT_EQ(item->GetProportion(), 1) << position;
    } else {
      const auto* button = dynamic_cast<const wxButton*>(item->GetWindow());
      ASSERT_NE(button, nullptr) << position;
      EXPECT_EQ(button->GetLabel(), position == 1 ? ok_label : "Cancel");
      EXPECT_EQ(item->GetProportion(), 0);
      EXPECT_TRUE(item->GetFlag() & wxEXPAND);
    }
    ++position;
  }
}

// Shared frame checks for both layouts: fixed title, no parent, a caption but no close box or
// resize border, and a client area fitted to the sizer.
void ExpectDialogFrame(PasswordDialog& dialog) {
  EXPECT_EQ(dialog.GetTitle(), "Password Input");
  EXPECT_EQ(dialog.GetParent(), nullptr);
  EXPECT_TRUE(dialog.HasFlag(wxCAPTION));
  EXPECT_FALSE(dialog.HasFlag(wxSYSTEM_MENU)) << "no close box";
  EXPECT_FALSE(dialog.HasFlag(wxCLOSE_BOX));
  EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
  EXPECT_EQ(dialog.GetClientSize(), dialog.GetSizer()->GetMinSize()) << "fitted to its sizer";
}

// One entry row and one button row in a vertical sizer, with the OK button labelled "Ok".
TEST(PasswordDialog, SingleEntryLayout) {
  wxString output;
  PasswordDialog dialog(output, false);
  ExpectDialogFrame(dialog);
  EXPECT_EQ(CreatedLabels(&dialog),
            (std::vector<wxString>{"Enter password :", "<entry>", "Ok", "Cancel"}));
  const std::vector<wxTextCtrl*> entries = Entries(&dialog);
  ASSERT_EQ(entries.size(), 1u);
  ExpectPasswordEntry(entries[0]);
  const wxSizerItemList& rows = dialog.GetSizer()->GetChildren();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(dynamic_cast<wxBoxSizer*>(dialog.GetSizer())->GetOrientation(), wxVERTICAL);
  ExpectEntryRow(rows.front(), "Enter password :", entries[0]);
  ExpectButtonRow(rows.back(), "Ok");
}

// Enter activates the OK button in either layout and Escape maps to Cancel. The entries do not
// take Enter, so it reaches the default button.
TEST(PasswordDialog, EnterPressesOkAndEscapePressesCancel) {
  for (const bool twice : {false, true}) {
    wxString output;
    PasswordDialog dialog(output, twice);
    auto* ok = dynamic_cast<wxButton*>(
        wxWindow::FindWindowByLabel(twice ? "Update Password Now" : "Ok", &dialog));
    auto* cancel = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Cancel", &dialog));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(dialog.GetDefaultItem(), ok);
    EXPECT_EQ(dialog.GetEscapeId(), cancel->GetId());
    for (const wxTextCtrl* entry : Entries(&dialog))
      EXPECT_FALSE(entry->HasFlag(wxTE_PROCESS_ENTER)) << "Enter goes on to the default button";
  }
}

// Two entry rows and a button row whose OK button reads "Update Password Now".
TEST(PasswordDialog, DoubleEntryLayout) {
  wxString output;
  PasswordDialog dialog(output, true);
  ExpectDialogFrame(dialog);
  EXPECT_EQ(CreatedLabels(&dialog),
            (std::vector<wxString>{"Enter password :", "<entry>", "Re-enter password :",
                                   "<entry>", "Update Password Now", "Cancel"}));
  const std::vector<wxTextCtrl*> entries = Entries(&dialog);
  ASSERT_EQ(entries.size(), 2u);
  for (const wxTextCtrl* entry : entries) ExpectPasswordEntry(entry);
  const wxSizerItemList& rows = dialog.GetSizer()->GetChildren();
  ASSERT_EQ(rows.size(), 3u);
  auto row = rows.begin();
  ExpectEntryRow(*row++, "Enter password :", entries[0]);
  ExpectEntryRow(*row++, "Re-enter password :", entries[1]);
  ExpectButtonRow(*row, "Update Password Now");

  // Showing the dialog lays it out, so the entries have real positions and the screenshot shows
  // the final layout.
  dialog.Show();
  ProcessPendingEvents();
  EXPECT_LT(entries[0]->GetPosition().y, entries[1]->GetPosition().y);
  guitest::SaveScreenshot(SCREENSHOT_DIR, "password-dialog-double-entry");
}

// OK returns 1 and writes the first entry as typed. The dialog itself does not cut long text, and
// two empty entries count as a match.
TEST(PasswordDialog, OkReturnsOneWithWhatWasTyped) {
  const struct {
    bool twice;
    const char* first;
    std::optional<const char*> second;
    const char* ok;
    const char* output;
  } cases[] = {
      {false, "", std::nullopt, "Ok", ""},
      {false, "Secret1", std::nullopt, "Ok", "Secret1"},
      {false, "far longer than twelve", std::nullopt, "Ok", "far longer than twelve"},
      {true, "", "", "Update Password Now", ""},
      {true, "New12", "New12", "Update Password Now", "New12"},
  };
  for (const auto& c : cases) {
    const DialogRun run = RunDialog(c.twice, c.first, c.second, {c.ok});
    EXPECT_EQ(run.result, 1) << c.first;
    EXPECT_EQ(run.output, c.output) << c.first;
  }
}

// Cancel returns 0 and empties the caller's string, even when the caller put text in it first.
TEST(PasswordDialog, CancelReturnsZeroAndEmptiesAPresetOutput) {
  for (const bool twice : {false, true}) {
    const std::optional<const char*> second =
        twice ? std::optional<const char*>("typed") : std::nullopt;
    const DialogRun run = RunDialog(twice, "typed", second, {"Cancel"}, "set by the caller");
    EXPECT_EQ(run.result, 0) << twice;
    EXPECT_EQ(run.output, "") << twice;
  }
}

// The entries are compared case by case, so "Secret" and "secret" do not match. The box appears,
// the dialog stays open with both entries kept, and the output is left as it was.
TEST(PasswordDialog, EntriesDifferingInLetterCaseDoNotMatchAndTheDialogStaysOpen) {
  wxString output = "before";
  PasswordDialog dialog(output, true);
  dialog.Show();
  ProcessPendingEvents();
  const std::vector<wxTextCtrl*> entries = Entries(&dialog);
  ASSERT_EQ(entries.size(), 2u);
  entries[0]->SetValue("Secret");
  entries[1]->SetValue("secret");
  wxTEST_DIALOG(Click(&dialog, "Update Password Now"), ExpectMismatchBox(&dialog));
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_EQ(output, "before");
  EXPECT_EQ(entries[0]->GetValue(), "Secret");
  EXPECT_EQ(entries[1]->GetValue(), "secret");

  // A Cancel after the mismatch still ends the dialog with 0 and empties the output.
  Click(&dialog, "Cancel");
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(dialog.GetReturnCode(), 0);
  EXPECT_EQ(output, "");
}

TEST(PasswordDialog, InAModalRunAMismatchKeepsItRunningUntilCancelEndsItWithZero) {
  wxString output = "before";
  PasswordDialog dialog(output, true);
  int result = -1;
  // The two hooks are taken in order: the password dialog first, then the mismatch box opened by
  // its OK handler. The Cancel click then ends the run.
  wxTEST_DIALOG(result = dialog.ShowModal(),
                AnswerPasswordDialog("abc", "ABC", {"Update Password Now", "Cancel"}),
                ExpectMismatchBox());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(output, "");
}

}  // namespace

namespace {

// A close from the window manager acts as Cancel, even with matching entries typed: return code 0
// and an empty output.
TEST(PasswordDialog, ClosingItFromTheWindowManagerIsACancel) {
  wxString output = "set by the caller";
  PasswordDialog dialog(output, true);
  dialog.Show();
  ProcessPendingEvents();
  Entries(&dialog)[0]->SetValue("typed");
  Entries(&dialog)[1]->SetValue("typed");
  dialog.Close();
  ProcessPendingEvents();
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_EQ(dialog.GetReturnCode(), 0);
  EXPECT_EQ(output, "");
}

}  // namespace
