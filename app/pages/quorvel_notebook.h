// The body of every configuration window: a notebook with its tabs on the left holding the logo
// page, the "Network" page, the "Serial" page and the "Radio" page, and the one place where the
// window's page protocol fans out over them, in that order.
#pragma once

#include <vector>

#include <wx/notebook.h>

#include "notebook_pages.h"
#include "page_protocol.h"

class NetworkNotebook;
class QuorvelConfigFrame;
class SerialNotebook;
class wxPanel;
class wxStaticText;

class QuorvelNotebook : public wxNotebook {
 public:
  // Needs the window's index, firmware numbers, flags and log window in place.
  explicit QuorvelNotebook(QuorvelConfigFrame* window);

  // The owning window's device index at this moment.
  int GetIndex() const;
  // "IP address : " and the window's IP row, after each successful read or write of the unit rows.
  void UpdateIpLabel();
  void AddLogoPage();
  // Adds the radio notebook of the window's radio type as the page "Radio", after "Serial".
  template <RadioProtocolPage Page>
  void SetRadioNotebook(Page* radio_page) {
    AddProtocolPage(radio_page, "Radio", RadioPageProtocol(*radio_page));
  }

  void ShowConfig();
  void SetConfigFromDisplay(char toStatic);
  // Asks every page, whatever the earlier ones answered; a failure's messages replace the message
  // log, which stays hidden: the caller puts its heading in front and shows it.
  bool ConfigIsValid();
  void PostUpdateActions();

  NetworkNotebook* NetworkPage() const { return network_page_; }
  SerialNotebook* SerialPage() const { return serial_page_; }
  wxStaticText* IpLine() const { return ip_line_; }

 private:
  // Adds `page`, not selected, and its protocol entry behind those of the pages before it.
  void AddProtocolPage(wxWindow* page, const wxString& title, PageProtocol protocol);

  NetworkNotebook* network_page_;
  SerialNotebook* serial_page_;
  wxPanel* logo_panel_ = nullptr;
  wxStaticText* ip_line_ = nullptr;
  QuorvelConfigFrame* window_;
  std::vector<PageProtocol> pages_;  // fan-out order
  // The pages after the logo page, so that one can leave the tabs and keep its place.
  NotebookPages tabs_{*this};
};
