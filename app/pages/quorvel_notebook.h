// The body of every configuration window: a notebook with its tabs on the left holding the logo
// page, the "Network" page, the "Serial" page and the "Radio" page, and the one place where the
// window's page operations fan out over them, in that order.
#pragma once

#include <wx/notebook.h>

#include "pages/notebook_pages.h"

class ConfigRows;
class NetworkNotebook;
class RadioNotebook;
class SerialNotebook;
class wxPanel;
class wxStaticText;

class QuorvelNotebook : public wxNotebook {
 public:
  // A child of `frame`, the window whose rows and facts `window` gives: its firmware numbers,
  // flags and log must be in place, and it outlives the notebook.
  QuorvelNotebook(wxWindow* frame, ConfigRows& window);

  // "IP address : " and the window's IP row, after each successful read or write of the unit rows.
  void UpdateIpLabel();
  void AddLogoPage();
  // Adds the radio notebook of the window's radio type as the page "Radio", after "Serial".
  void SetRadioNotebook(RadioNotebook* radio_page);
  // Gives this notebook and each notebook on it a least size that shows every page whole and
  // every tab at once; the window asks for it once all its pages are built.
  void SetLeastSize();

  void ShowConfig();
  void SetConfigFromDisplay(char toStatic);
  // Asks every page, whatever the earlier ones answered; a failure's messages replace the message
  // log, which stays hidden: the caller puts its heading in front and shows it.
  bool ConfigIsValid();
  void PostUpdateActions();

  NetworkNotebook* NetworkPage() const { return network_page_; }
  SerialNotebook* SerialPage() const { return serial_page_; }
  RadioNotebook* RadioPage() const { return radio_page_; }
  wxStaticText* IpLine() const { return ip_line_; }

 private:
  NetworkNotebook* network_page_;
  SerialNotebook* serial_page_;
  RadioNotebook* radio_page_ = nullptr;
  wxPanel* logo_panel_ = nullptr;
  wxStaticText* ip_line_ = nullptr;
  ConfigRows& window_;
  // The pages after the logo page, so that one can leave the tabs and keep its place.
  NotebookPages tabs_{*this};
};
