// Template tables made into window rows and scratch rows.
#include "model/rows/row_tables.h"

#include <cassert>

// Only the values are emptied; interface, section, key and qualifier stay as the template has
// them.
quor_config* MakeScratchRows(std::span<quor_config> table) {
  for (quor_config& row : table) row.value = {};
  return table.data();
}

void CopyTemplateRows(std::span<const quor_config> table, std::span<quor_config> rows,
                      std::span<QualifierBuffer> qualifiers) {
  assert(rows.size() == table.size() && qualifiers.size() == table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    rows[i] = table[i];
    qualifiers[i].fill('\0');
    // Each row gets its own buffer instead of sharing the template's qualifier pointer; emptying
    // it first makes the qualifier read as empty.
    rows[i].qualifier = qualifiers[i].data();
    rows[i].value = {};
  }
}
