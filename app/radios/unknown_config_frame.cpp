// The window of an unsupported radio type.
#include "unknown_config_frame.h"

#include "quorvel_notebook.h"
#include "row_text.h"
#include "unknown_notebook.h"

UnknownConfigFrame::UnknownConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : QuorvelConfigFrame(index, list_window, password) {
  Notebook()->SetRadioNotebook(new UnknownNotebook(Notebook()));
  StoreBytes(radio_type_name_, kRadioTypeName);
  FitToPages();
}

void UnknownConfigFrame::SaveRadioConfig(std::FILE*) {}
