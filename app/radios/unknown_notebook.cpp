// The notice page of an unsupported radio card.
#include "radios/unknown_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "pages/layout.h"

namespace {

// The line breaks and leading spaces lay out the notice by hand.
const char notice[] =
    "Sorry :  the type of radio you are using \n           is not currently supported\n "
    "          Only non radio parameters\n           can be configured.";

}  // namespace

UnknownNotebook::UnknownNotebook(QuorvelNotebook* parent) : RadioNotebook(parent) {
  // This is the only page, and it holds nothing to edit.
  CreateDummyPage();
}

void UnknownNotebook::CreateDummyPage() {
  notice_page_ = NewPagePanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Equal stretching spacers above and below the label keep the notice vertically centred on the
  // page.
  AddStretch(*column, 0, kRowStretch);
  column->Add(NewLabel(notice_page_, notice), 0, wxALIGN_CENTER_HORIZONTAL);
  AddStretch(*column, 0, kRowStretch);
  AddBuiltPage(*this, notice_page_, column, "Unknown");
}
