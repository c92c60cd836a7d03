// The titles of a notebook's tabs.
#include "notebook_tabs.h"

#include <wx/notebook.h>

namespace guitest {

std::vector<std::string> TabTitles(const wxNotebook& notebook) {
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < notebook.GetPageCount(); ++i)
    titles.push_back(notebook.GetPageText(i).utf8_string());
  return titles;
}

}  // namespace guitest
