// Pages of a notebook that can be taken out of its tabs and put back at their own place, for
// notebooks whose set of pages depends on what is chosen or on what the device has.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <wx/string.h>

class wxNotebook;
class wxWindow;

// A window hidden inside a notebook still counts as a page there, and some ports keep its tab;
// so a hidden page is removed from the notebook and inserted again when it is shown. It stays a
// child of the notebook meanwhile: its controls live on and go with the notebook.
class NotebookPages {
 public:
  explicit NotebookPages(wxNotebook& notebook) : notebook_(notebook) {}
  NotebookPages(const NotebookPages&) = delete;
  NotebookPages& operator=(const NotebookPages&) = delete;

  // Adds `page`, a child of the notebook, as the last page, not selected; its place among the
  // pages added here is kept while it is hidden. Pages the notebook gets otherwise stay behind.
  void Add(wxWindow* page, const wxString& title, int image = -1);
  // Either does nothing when the page already is as asked, or is not one added here.
  void Show(wxWindow* page);
  void Hide(wxWindow* page);
  bool IsShown(const wxWindow* page) const;

 private:
  struct Page {
    wxWindow* window;
    wxString title;
    int image;
    bool shown;
  };

  std::optional<std::size_t> IndexOf(const wxWindow* page) const;
  // Where page `index` goes back in: right after the nearest page before it that is shown.
  std::size_t InsertionPoint(std::size_t index) const;

  wxNotebook& notebook_;
  std::vector<Page> pages_;  // in tab order, hidden ones included
};
