// Rows travel to and from a device in requests of a bounded number of rows.
#pragma once

#include <vector>

struct RowChunk {
  int first;
  int count;
};

// The full chunks of `chunk` rows from row 0 on, then one request for the rest. No rows, no
// request; a chunk below 1 would never advance and counts as 1.
std::vector<RowChunk> RowChunks(int count, int chunk);
