// The radio box of one row's words.
#include "pages/choice_box.h"

#include <wx/radiobox.h>

#include "pages/layout.h"

// `words_` is kept as a reference, so the ChoiceWords passed in must outlive the box.
ChoiceBox::ChoiceBox(wxWindow* page, const wxString& title, const ChoiceWords& words, int columns,
                     std::size_t row)
    : RowControl(NewRadioBox(page, title, ChoiceLabels(words.choices), columns), row),
      words_(words) {}

void ChoiceBox::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // The current selection is handed to ShownChoice so that it can keep it.
  Control()->SetSelection(ShownChoice(words_, RowOf(rows), Control()->GetSelection()));
}

void ChoiceBox::SetConfigFromDisplay(std::span<quor_config> rows) const {
  StoreChoice(words_, Control()->GetSelection(), RowOf(rows));
}
