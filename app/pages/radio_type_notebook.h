// The radio notebook of a supported radio type: its pages "Basic" and "Advanced", made of
// elements that each show, store and check their own rows. It holds what every type shares: the
// network-name and station-name fields that open "Basic" and the MAC-address group that opens
// "Advanced". A type builds each page between its Start and Finish call, adding its own elements
// to the page's column in the order the page shows them; every page operation then runs over all
// elements in that order, so the rows are shown and stored, and the checks give their messages,
// page after page from the top.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "pages/layout.h"
#include "pages/mac_address_group.h"
#include "pages/network_name_field.h"
#include "pages/radio_element.h"
#include "pages/radio_notebook.h"
#include "pages/station_name_field.h"

class wxBoxSizer;
class wxPanel;
class wxSizer;

class RadioTypeNotebook : public RadioNotebook {
 public:
  void ShowConfig(ConfigRows& window) final;
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) final;
  // Every check runs; the result fails when any did.
  bool ConfigIsValid(wxString& errors) final;

  wxPanel* BasicPage() const { return basic_page_; }
  wxPanel* AdvancedPage() const { return advanced_page_; }
  NetworkNameField& NetworkName() const { return *network_name_; }
  StationNameField& StationName() const { return *station_name_; }
  MacAddressGroup& MacAddress() const { return *mac_address_; }
  // The first element of class `Element` on the pages, none when they have no such element.
  template <class Element>
  Element* FindElement() const {
    for (const std::unique_ptr<RadioElement>& element : elements_)
      if (auto* found = dynamic_cast<Element*>(element.get())) return found;
    return nullptr;
  }

 protected:
  // How a type's "Basic" page shows the rows every type shares.
  struct NameRows {
    wxString network_name_label;
    // The stretching spacer above the network name's label, at the page's top.
    int top_stretch = kRowStretch;
    StationNameRow station_row = StationNameRow::below_label;
    FieldIndent station_indent = FieldIndent::spacer;
    TypedNameCheck typed_name_check = nullptr;
  };

  // A type's own notebook is built from the device notebook and the window's device facts,
  // `TypeNotebook(parent, window)`, which its pages may build their choices by.
  explicit RadioTypeNotebook(QuorvelNotebook* parent);

  // Starts "Basic" with the network-name and station-name rows and answers its column, to which
  // the type adds its own rows.
  wxSizer& StartBasicPage(const NameRows& names);
  // Adds "Basic" to the notebook, laid out as its column now stands.
  void FinishBasicPage();
  // Starts "Advanced" with the MAC-address group, under a stretching spacer `mac_stretch` high,
  // and answers its column.
  wxSizer& StartAdvancedPage(int mac_stretch = kRowStretch);
  void FinishAdvancedPage();

  // Makes an element of the page being built; it comes after every element made before it.
  template <class Element, class... Args>
  Element& AddElement(Args&&... args) {
    auto element = std::make_unique<Element>(std::forward<Args>(args)...);
    Element& added = *element;
    elements_.push_back(std::move(element));
    return added;
  }

 private:
  wxPanel* basic_page_ = nullptr;
  wxBoxSizer* basic_column_ = nullptr;
  wxPanel* advanced_page_ = nullptr;
  wxBoxSizer* advanced_column_ = nullptr;
  std::vector<std::unique_ptr<RadioElement>> elements_;
  NetworkNameField* network_name_ = nullptr;
  StationNameField* station_name_ = nullptr;
  MacAddressGroup* mac_address_ = nullptr;
};
