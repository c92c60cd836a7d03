// Hiding and showing notebook pages by taking them out and putting them back.
#include "pages/notebook_pages.h"

#include <wx/notebook.h>

void NotebookPages::Add(wxWindow* page, const wxString& title, int image) {
  // The page goes in unselected, and its record goes at the end of pages_, marked shown, matching
  // its new last tab.
  notebook_.AddPage(page, title, false, image);
  pages_.push_back({page, title, image, true});
}

void NotebookPages::Show(wxWindow* window) {
  const std::optional<std::size_t> index = IndexOf(window);
  // Pages not added here, and pages already shown, return at once, so a second Show inserts
  // nothing.
  if (!index || pages_[*index].shown) return;
  Page& page = pages_[*index];
  // A page must be visible for its tab to show and for the notebook to select it.
  window->Show();
  // Inserting right after the nearest shown page before it keeps the tabs in the order of Add.
  notebook_.InsertPage(InsertionPoint(*index), window, page.title, false, page.image);
  page.shown = true;
}

void NotebookPages::Hide(wxWindow* window) {
  const std::optional<std::size_t> index = IndexOf(window);
  if (!index || !pages_[*index].shown) return;
  // FindPage is checked because the tab may already be gone; the page is hidden and marked either
  // way.
  const int tab = notebook_.FindPage(window);
  // RemovePage, unlike DeletePage, leaves the window alive as the notebook's child, so Show can
  // insert it again.
  if (tab != wxNOT_FOUND) notebook_.RemovePage(static_cast<std::size_t>(tab));
  window->Hide();
  pages_[*index].shown = false;
}

bool NotebookPages::IsShown(const wxWindow* window) const {
  const std::optional<std::size_t> index = IndexOf(window);
  return index && pages_[*index].shown;
}

std::optional<std::size_t> NotebookPages::IndexOf(const wxWindow* window) const {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].window == window) return i;
  return std::nullopt;
}

std::size_t NotebookPages::InsertionPoint(std::size_t index) const {
  // before-- > 0 walks from index - 1 down to 0 without the unsigned counter wrapping; with pages
  // A, B and C where A and B are hidden, showing C finds no shown page and inserts at tab 0.
  for (std::size_t before = index; before-- > 0;) {
    if (!pages_[before].shown) continue;
    const int tab = notebook_.FindPage(pages_[before].window);
    if (tab != wxNOT_FOUND) return static_cast<std::size_t>(tab) + 1;
  }
  return 0;
}
