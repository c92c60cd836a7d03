// What the device notebook asks of each page that shows rows: show them, store the display, check
// the fields and act after a successful write. The notebook drives its pages through one entry each.
#pragma once

#include <concepts>
#include <functional>

#include <wx/string.h>
#include <wx/window.h>

class QuorvelConfigFrame;

struct PageProtocol {
  std::function<void(QuorvelConfigFrame& window)> show_config;
  std::function<void(QuorvelConfigFrame& window, char toStatic)> set_config_from_display;
  // Appends one message per bad field to `errors`; true when every field is valid.
  std::function<bool(wxString& errors)> config_is_valid;
  // Empty for a page that has nothing to do after a write.
  std::function<void()> post_update_actions;
};

// A page whose own operations make up the protocol: the network and serial pages.
template <class Page>
concept ProtocolPage = std::derived_from<Page, wxWindow> &&
    requires(Page& page, QuorvelConfigFrame& window, char toStatic, wxString& errors) {
      page.ShowConfig(window);
      page.SetConfigFromDisplay(window, toStatic);
      { page.ConfigIsValid(errors) } -> std::same_as<bool>;
    };

// The radio page: its wrappers drive the radio notebook's own page and then its encryption page.
template <class Page>
concept RadioProtocolPage = std::derived_from<Page, wxWindow> &&
    requires(Page& page, QuorvelConfigFrame& window, char toStatic, wxString& errors) {
      page.ShowGlobalConfig(window);
      page.SetGlobalConfigFromDisplay(window, toStatic);
      { page.GlobalConfigIsValid(errors) } -> std::same_as<bool>;
      page.PostGlobalUpdateActions();
    };

template <ProtocolPage Page>
PageProtocol OwnPageProtocol(Page& page) {
  return {
      .show_config = [&page](QuorvelConfigFrame& window) { page.ShowConfig(window); },
      .set_config_from_display = [&page](QuorvelConfigFrame& window,
                                         char toStatic) { page.SetConfigFromDisplay(window, toStatic); },
      .config_is_valid = [&page](wxString& errors) { return page.ConfigIsValid(errors); },
      .post_update_actions = {},
  };
}

template <RadioProtocolPage Page>
PageProtocol RadioPageProtocol(Page& page) {
  return {
      .show_config = [&page](QuorvelConfigFrame& window) { page.ShowGlobalConfig(window); },
      .set_config_from_display =
          [&page](QuorvelConfigFrame& window, char toStatic) {
            page.SetGlobalConfigFromDisplay(window, toStatic);
          },
      .config_is_valid = [&page](wxString& errors) { return page.GlobalConfigIsValid(errors); },
      .post_update_actions = [&page] { page.PostGlobalUpdateActions(); },
  };
}
