// The file selectors' titles, default names and wildcards.
#include "file_selectors.h"

#include <wx/filedlg.h>

#include "branding.h"

const FileSelector save_config_selector = {"Save Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*"};
const FileSelector load_config_selector = {"Read Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*"};
const FileSelector firmware_selector = {"Choose a Firmware File", DefaultRmuFileName, "rmu",
                                        "Config file (*.rmu)|*.rmu|All (*.*)|*.*"};

wxString ChooseFile(const FileSelector& selector) {
  return wxFileSelector(selector.title, wxString(), selector.default_name, selector.extension,
                        selector.wildcard, 0, nullptr);
}
