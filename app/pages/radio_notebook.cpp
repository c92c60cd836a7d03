// The radio notebook base and its wrappers.
#include "radio_notebook.h"

#include "quorvel_notebook.h"

RadioNotebook::RadioNotebook(QuorvelNotebook* parent)
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook"),
      parent_(parent) {
  SetSize(parent->GetSize());
}

void RadioNotebook::ShowConfig(QuorvelConfigFrame&) {}

void RadioNotebook::SetConfigFromDisplay(QuorvelConfigFrame&, char) {}

bool RadioNotebook::ConfigIsValid(wxString&) { return true; }

void RadioNotebook::PostUpdateActions() {}

void RadioNotebook::ShowGlobalConfig(QuorvelConfigFrame& window) {
  ShowConfig(window);
  if (encrypt_page_) encrypt_protocol_.show_config(window);
}

void RadioNotebook::SetGlobalConfigFromDisplay(QuorvelConfigFrame& window, char toStatic) {
  SetConfigFromDisplay(window, toStatic);
  if (encrypt_page_) encrypt_protocol_.set_config_from_display(window, toStatic);
}

bool RadioNotebook::GlobalConfigIsValid(wxString& errors) {
  if (!ConfigIsValid(errors)) return false;
  return !encrypt_page_ || encrypt_protocol_.config_is_valid(errors);
}

void RadioNotebook::PostGlobalUpdateActions() {
  PostUpdateActions();
  if (encrypt_page_) encrypt_protocol_.post_update_actions();
}
