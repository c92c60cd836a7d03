// The file selectors' titles, default names, wildcards and kinds.
#include "file_selectors.h"

#include <wx/filedlg.h>

#include "branding.h"

// Saving over an existing file asks nothing, as it always has.
const FileSelector save_config_selector = {"Save Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*", wxFD_SAVE};
const FileSelector load_config_selector = {"Read Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*", wxFD_OPEN};
const FileSelector firmware_selector = {"Choose a Firmware File", DefaultRmuFileName, "rmu",
                                        "Config file (*.rmu)|*.rmu|All (*.*)|*.*", wxFD_OPEN};

wxString ChooseFile(const FileSelector& selector) {
  return wxFileSelector(selector.title, wxString(), selector.default_name, selector.extension,
                        selector.wildcard, selector.style, nullptr);
}
