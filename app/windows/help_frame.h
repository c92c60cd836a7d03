// An HTML help window with a contents page and history navigation. Nothing in the utility opens
// it; it is kept for a help system in HTML form.
#pragma once

#include <wx/frame.h>

class wxHtmlWindow;

class HelpFrame : public wxFrame {
 public:
  // Built hidden, with `contents_page` loaded.
  explicit HelpFrame(const wxString& contents_page);

 private:
  void OnToolCommand(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void ShowContents();
  void GoBackward();
  void GoForward();

  struct Tool;
  static const Tool tools_[3];

  wxString contents_page_;
  wxHtmlWindow* html_;
};
