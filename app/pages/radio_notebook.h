// The base of every radio notebook, the "Radio" page of a configuration window: the radio page's
// own share of the page protocol, and the wrappers that drive it together with the encryption page.
#pragma once

#include <concepts>

#include <wx/notebook.h>
#include <wx/string.h>

#include "page_protocol.h"

class QuorvelConfigFrame;
class QuorvelNotebook;

// The encryption page: its own operations make up its protocol, a write's aftermath included.
template <class Page>
concept EncryptionProtocolPage =
    ProtocolPage<Page> && requires(Page& page) { page.PostUpdateActions(); };

class RadioNotebook : public wxNotebook {
 public:
  // Sized as the device notebook is now; the subclass adds its own pages.
  explicit RadioNotebook(QuorvelNotebook* parent);

  // The radio page's own operations; a radio type overrides those its pages need. By default
  // nothing is shown or stored, and everything is valid.
  virtual void ShowConfig(QuorvelConfigFrame& window);
  virtual void SetConfigFromDisplay(QuorvelConfigFrame& window, char toStatic);
  virtual bool ConfigIsValid(wxString& errors);
  virtual void PostUpdateActions();

  // Each runs the radio page's operation, then the encryption page's, when there is one. The
  // encryption page is checked only when the radio page passed, so its messages never follow a
  // failed radio check.
  void ShowGlobalConfig(QuorvelConfigFrame& window);
  void SetGlobalConfigFromDisplay(QuorvelConfigFrame& window, char toStatic);
  bool GlobalConfigIsValid(wxString& errors);
  void PostGlobalUpdateActions();

  // The encryption page registers itself here when it is built on this notebook.
  template <EncryptionProtocolPage Page>
  void SetEncryptPage(Page* page) {
    PageProtocol protocol = OwnPageProtocol(*page);
    protocol.post_update_actions = [page] { page->PostUpdateActions(); };
    encrypt_page_ = page;
    encrypt_protocol_ = std::move(protocol);
  }

  QuorvelNotebook* DeviceNotebook() const { return parent_; }
  // None until an encryption page registered.
  wxWindow* EncryptionPage() const { return encrypt_page_; }

 private:
  QuorvelNotebook* parent_;
  wxWindow* encrypt_page_ = nullptr;
  PageProtocol encrypt_protocol_;
};
