// The ties between the serial controls and the unit rows they stand for: each shows its rows in
// its control and stores its control into its rows, by the serial vocabulary.
#pragma once

#include <functional>
#include <memory>

#include "model/rows/unit_table.h"
#include "model/vocabulary/serial_vocabulary.h"

class wxCheckBox;
class wxRadioBox;
class wxTextEntry;

class RowBinding {
 public:
  virtual ~RowBinding() = default;
  // Sets the control without raising its events.
  virtual void Show(ConstUnitRows rows) = 0;
  virtual void Store(UnitRows rows) const = 0;
};

// Told the selection that a row value made a box show, for what depends on it.
using ShownSelection = std::function<void(int selection)>;

// The rows are index globals, read at each use.
std::unique_ptr<RowBinding> BindText(const unsigned char& row, wxTextEntry& field);
std::unique_ptr<RowBinding> BindChoice(const unsigned char& row, wxRadioBox& box,
                                       const ChoiceWords& words, ShownSelection shown = {});
std::unique_ptr<RowBinding> BindChoice(const unsigned char& row, wxCheckBox& box,
                                       const ChoiceWords& words);
std::unique_ptr<RowBinding> BindDataBits(const unsigned char& row, wxRadioBox& box);
std::unique_ptr<RowBinding> BindLinePairs(const LinePairs& lines, wxRadioBox& box);
// A protocol pair that no choice stands for leaves the box and what depends on it as they are.
std::unique_ptr<RowBinding> BindProtocol(wxRadioBox& box, ShownSelection shown);
