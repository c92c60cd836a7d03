// The asterisks of a masked key field.
#include "pages/key_fields.h"

#include <cstddef>

void WriteAsterisks(wxString& string, int count) {
  string.clear();
  if (count > 0) string.Append('*', static_cast<std::size_t>(count));
}
