// The base of every radio notebook, the "Radio" page of a configuration window: the radio page's
// own share of the page operations, and the wrappers that drive it together with the encryption
// page.
#pragma once

#include <wx/notebook.h>

#include "pages/config_page.h"

class QuorvelNotebook;

class RadioNotebook : public wxNotebook, public ConfigPage {
 public:
  // Sized as the device notebook is now; the subclass adds its own pages.
  explicit RadioNotebook(QuorvelNotebook* parent);

  // The radio page's own operations; a radio type overrides those its pages need. By default
  // nothing is shown or stored, and everything is valid.
  void ShowConfig(ConfigRows& window) override;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  bool ConfigIsValid(wxString& errors) override;

  // Each runs the radio page's operation, then the encryption page's, when there is one. The
  // encryption page is checked only when the radio page passed, so its messages never follow a
  // failed radio check.
  void ShowGlobalConfig(ConfigRows& window);
  void SetGlobalConfigFromDisplay(ConfigRows& window, char toStatic);
  bool GlobalConfigIsValid(wxString& errors);
  void PostGlobalUpdateActions();

  // The encryption page registers itself here when it is built on this notebook.
  void SetEncryptPage(ConfigPage* page) { encrypt_page_ = page; }

  QuorvelNotebook* DeviceNotebook() const { return parent_; }
  // None until an encryption page registered.
  ConfigPage* EncryptionPage() const { return encrypt_page_; }

 private:
  QuorvelNotebook* parent_;
  ConfigPage* encrypt_page_ = nullptr;
};
