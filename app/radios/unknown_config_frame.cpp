// The window of an unsupported radio type.
#include "radios/unknown_config_frame.h"

#include "model/rows/row_text.h"
#include "pages/quorvel_notebook.h"
#include "radios/unknown_notebook.h"

UnknownConfigFrame::UnknownConfigFrame(int index, UnitListWindow* list_window,
                                       const wxString& password)
    : QuorvelConfigFrame(index, list_window, password) {
  // The notice page stands in as the radio notebook, so the window shows only the base window's
  // pages plus that notice.
  Notebook()->SetRadioNotebook(new UnknownNotebook(Notebook()));
  StoreBytes(radio_type_name_, kRadioTypeName);
  // Refit once the notice page is in.
  FitToPages();
}

void UnknownConfigFrame::SaveRadioConfig(std::FILE*) {}
