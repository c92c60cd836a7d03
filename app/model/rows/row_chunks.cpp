// Cutting a row exchange into requests.
#include "model/rows/row_chunks.h"

#include <algorithm>

// With count 10 and chunk 4 this gives {0,4}, {4,4}, {8,2}; a chunk below 1 counts as 1, and count
// 0 gives none.
std::vector<RowChunk> RowChunks(int count, int chunk) {
  const int step = std::max(chunk, 1);
  std::vector<RowChunk> chunks;
  for (int first = 0; first < count; first += step)
    chunks.push_back({first, std::min(step, count - first)});
  return chunks;
}
