// The unit-row index globals and their assignment.
#include "model/rows/unit_row_indexes.h"

#define UNIT_ROW_DEFINE_INDEX(name) unsigned char name;
UNIT_ROW_INDEXES(UNIT_ROW_DEFINE_INDEX)
#undef UNIT_ROW_DEFINE_INDEX

unsigned char BROADCAST_VAL;
unsigned char ROUTE_VAL;

namespace {

#define UNIT_ROW_INDEX_ADDRESS(name) &name,
unsigned char* const unit_row_indexes[] = {UNIT_ROW_INDEXES(UNIT_ROW_INDEX_ADDRESS)};
#undef UNIT_ROW_INDEX_ADDRESS

}  // namespace

// Walks the addresses in macro order: BAUD_VAL gets 0, DATA_BITS_VAL 1, up to GATEWAY_VAL 40;
// BROADCAST_VAL and ROUTE_VAL are outside the array and keep zero.
void AssignUnitRowIndexes() {
  unsigned char position = 0;
  for (unsigned char* index : unit_row_indexes) *index = position++;
}
