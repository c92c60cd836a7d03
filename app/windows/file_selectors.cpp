// The file selectors' titles, default names, wildcards and kinds.
#include "windows/file_selectors.h"

#include <wx/filedlg.h>

#include "pages/branding.h"

// Saving over an existing file asks nothing, as it always has.
const FileSelector save_config_selector = {"Save Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*", wxFD_SAVE};
const FileSelector load_config_selector = {"Read Configuration File", DefaultConfigFileName, "cfg",
                                           "Config file (*.cfg)|*.cfg|All (*.*)|*.*", wxFD_OPEN};
const FileSelector firmware_selector = {"Choose a Firmware File", DefaultRmuFileName, "rmu",
                                        "Config file (*.rmu)|*.rmu|All (*.*)|*.*", wxFD_OPEN};

namespace {

// Every selector's wildcard lists its own kind of file first.
constexpr int kOwnFilter = 0;

// Only the file name counts: a "." in a folder's name does not stand for an extension.
wxString WithExtension(const wxString& path, const char* extension) {
  return path.AfterLast('/').Contains('.') ? path : path + "." + extension;
}

}  // namespace

wxString ChooseFile(const FileSelector& selector) {
  wxFileDialog dialog(nullptr, selector.title, wxString(), selector.default_name,
                      selector.wildcard, selector.style);
  dialog.SetFilterIndex(kOwnFilter);
  if (dialog.ShowModal() != wxID_OK) return wxString();
  const wxString path = dialog.GetPath();
  const bool saving = (selector.style & wxFD_SAVE) != 0;
  return saving && dialog.GetFilterIndex() == kOwnFilter ? WithExtension(path, selector.extension)
                                                         : path;
}
