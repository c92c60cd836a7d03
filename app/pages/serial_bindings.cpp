// The kinds of ties between serial controls and unit rows.
#include "pages/serial_bindings.h"

#include <utility>

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textentry.h>

#include "pages/row_fields.h"

namespace {

// A check box reads as a choice of two: cleared 0, ticked 1.
int Selection(const wxRadioBox& box) { return box.GetSelection(); }
int Selection(const wxCheckBox& box) { return box.GetValue() ? 1 : 0; }
void Select(wxRadioBox& box, int selection) { box.SetSelection(selection); }
// Any selection other than 1, 0 included, clears the box.
void Select(wxCheckBox& box, int selection) { box.SetValue(selection == 1); }

// Shows a row's text in a field and stores the field's text back. A text that StoreRowValue
// refuses leaves the row unchanged, and nothing reports it.
class TextBinding : public RowBinding {
 public:
  TextBinding(const unsigned char& row, wxTextEntry& field) : row_(row), field_(field) {}
  void Show(ConstUnitRows rows) override { field_.ChangeValue(RowValueText(rows[row_])); }
  void Store(UnitRows rows) const override { StoreRowValue(rows[row_], field_.GetValue()); }

 private:
  // This is a reference to the index object, so that object must outlive the binding.
  const unsigned char& row_;
  wxTextEntry& field_;
};

// A single template serves both radio boxes and check boxes, through the Selection and Select
// overloads above.
template <class Box>
class ChoiceBinding : public RowBinding {
 public:
  ChoiceBinding(const unsigned char& row, Box& box, const ChoiceWords& words, ShownSelection shown)
      : row_(row), box_(box), words_(words), shown_(std::move(shown)) {}
  void Show(ConstUnitRows rows) override {
    // ShownChoice gets the box's current selection along with the row value, and the selection it
    // returns is the one applied.
    const int selection = ShownChoice(words_, rows[row_], Selection(box_));
    Select(box_, selection);
    // Check-box bindings carry an empty ShownSelection, so the call is guarded: calling an empty
    // std::function throws bad_function_call.
    if (shown_) shown_(selection);
  }
  void Store(UnitRows rows) const override { StoreChoice(words_, Selection(box_), rows[row_]); }

 private:
  const unsigned char& row_;
  Box& box_;
  const ChoiceWords& words_;
  ShownSelection shown_;
};

// Data bits map to a box index through ShownDataBits and StoreDataBits, with no ChoiceWords table.
class DataBitsBinding : public RowBinding {
 public:
  DataBitsBinding(const unsigned char& row, wxRadioBox& box) : row_(row), box_(box) {}
  void Show(ConstUnitRows rows) override { box_.SetSelection(ShownDataBits(rows[row_])); }
  void Store(UnitRows rows) const override { StoreDataBits(box_.GetSelection(), rows[row_]); }

 private:
  const unsigned char& row_;
  wxRadioBox& box_;
};

// Works on the whole row span, not one row, because `lines` names the rows that it reads and
// writes.
class LinePairsBinding : public RowBinding {
 public:
  LinePairsBinding(const LinePairs& lines, wxRadioBox& box) : lines_(lines), box_(box) {}
  void Show(ConstUnitRows rows) override { box_.SetSelection(ShownLinePairs(lines_, rows)); }
  void Store(UnitRows rows) const override { StoreLinePairs(lines_, box_.GetSelection(), rows); }

 private:
  const LinePairs& lines_;
  wxRadioBox& box_;
};

class ProtocolBinding : public RowBinding {
 public:
  ProtocolBinding(wxRadioBox& box, ShownSelection shown) : box_(box), shown_(std::move(shown)) {}
  void Show(ConstUnitRows rows) override {
    const std::optional<int> selection = ShownProtocol(rows);
    if (!selection) return;
    box_.SetSelection(*selection);
    // shown_ is called without a check, so BindProtocol needs a non-empty callback.
    shown_(*selection);
  }
  // Store writes the box's selection even when Show left the box untouched because the rows
  // matched no choice.
  void Store(UnitRows rows) const override { StoreProtocol(box_.GetSelection(), rows); }

 private:
  wxRadioBox& box_;
  ShownSelection shown_;
};

}  // namespace

std::unique_ptr<RowBinding> BindText(const unsigned char& row, wxTextEntry& field) {
  return std::make_unique<TextBinding>(row, field);
}

std::unique_ptr<RowBinding> BindChoice(const unsigned char& row, wxRadioBox& box,
                                       const ChoiceWords& words, ShownSelection shown) {
  return std::make_unique<ChoiceBinding<wxRadioBox>>(row, box, words, std::move(shown));
}

std::unique_ptr<RowBinding> BindChoice(const unsigned char& row, wxCheckBox& box,
                                       const ChoiceWords& words) {
  // A check box gets no ShownSelection, so nothing is told what it shows.
  return std::make_unique<ChoiceBinding<wxCheckBox>>(row, box, words, ShownSelection());
}

std::unique_ptr<RowBinding> BindDataBits(const unsigned char& row, wxRadioBox& box) {
  return std::make_unique<DataBitsBinding>(row, box);
}

std::unique_ptr<RowBinding> BindLinePairs(const LinePairs& lines, wxRadioBox& box) {
  return std::make_unique<LinePairsBinding>(lines, box);
}

std::unique_ptr<RowBinding> BindProtocol(wxRadioBox& box, ShownSelection shown) {
  return std::make_unique<ProtocolBinding>(box, std::move(shown));
}
