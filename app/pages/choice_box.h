// A radio box of a radio page that stands for one row through the words of its choices, with no
// row that depends on its choice; the page places it.
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "model/vocabulary/choice_words.h"
#include "pages/radio_element.h"

class wxRadioBox;
class wxWindow;

class ChoiceBox : public RowControl<wxRadioBox> {
 public:
  // A box titled `title` on `page`, `columns` choices to a line, showing row `row`.
  ChoiceBox(wxWindow* page, const wxString& title, const ChoiceWords& words, int columns,
            std::size_t row);

  // A word of no choice shows the choice the words give for it, or keeps the selection.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;

 private:
  const ChoiceWords& words_;
};
