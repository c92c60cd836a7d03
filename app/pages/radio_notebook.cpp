// The radio notebook base and its wrappers.
#include "pages/radio_notebook.h"

#include "pages/gtk_calls.h"
#include "pages/layout.h"
#include "pages/quorvel_notebook.h"

RadioNotebook::RadioNotebook(QuorvelNotebook* parent)
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook"),
      parent_(parent) {
  KeepAllTabsInView(*this);
  SetSize(parent->GetSize());
}

void RadioNotebook::ShowConfig(ConfigRows&) {}

void RadioNotebook::SetConfigFromDisplay(ConfigRows&, char) {}

bool RadioNotebook::ConfigIsValid(wxString&) { return true; }

// ShowConfig is virtual, so this runs the radio type's override, such as RadioTypeNotebook's loop
// over its elements, before the encryption page.
void RadioNotebook::ShowGlobalConfig(ConfigRows& window) {
  ShowConfig(window);
  if (encrypt_page_) encrypt_page_->ShowConfig(window);
}

void RadioNotebook::SetGlobalConfigFromDisplay(ConfigRows& window, char toStatic) {
  SetConfigFromDisplay(window, toStatic);
  if (encrypt_page_) encrypt_page_->SetConfigFromDisplay(window, toStatic);
}

// Unlike QuorvelNotebook::ConfigIsValid, which asks every page, this stops at the first failure.
bool RadioNotebook::GlobalConfigIsValid(wxString& errors) {
  if (!ConfigIsValid(errors)) return false;
  return !encrypt_page_ || encrypt_page_->ConfigIsValid(errors);
}

void RadioNotebook::PostGlobalUpdateActions() {
  PostUpdateActions();
  if (encrypt_page_) encrypt_page_->PostUpdateActions();
}
