// What a notebook's tab row reads.
#pragma once

#include <string>
#include <vector>

class wxNotebook;

namespace guitest {

// The titles of the notebook's tabs, in order.
std::vector<std::string> TabTitles(const wxNotebook& notebook);

}  // namespace guitest
