// Row exchanges cut into requests of at most a chunk of rows.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/rows/row_chunks.h"

namespace {

std::vector<std::pair<int, int>> Requests(int count, int chunk) {
  std::vector<std::pair<int, int>> requests;
  for (const RowChunk& part : RowChunks(count, chunk)) requests.emplace_back(part.first, part.count);
  return requests;
}

TEST(RowChunks, FullChunksFirstThenOneRequestForTheRest) {
  using Requests_ = std::vector<std::pair<int, int>>;
  const struct {
    int count, chunk;
    Requests_ requests;
  } cases[] = {
      {41, 20, {{0, 20}, {20, 20}, {40, 1}}},  // the unit rows
      {6, 20, {{0, 6}}},                       // the encryption rows
      {8, 20, {{0, 8}}},
      {40, 20, {{0, 20}, {20, 20}}},
      {20, 20, {{0, 20}}},
      {0, 20, {}},
      {-1, 20, {}},
      {3, 0, {{0, 1}, {1, 1}, {2, 1}}},  // a chunk below 1 still advances
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " rows by " + std::to_string(c.chunk));
    EXPECT_EQ(Requests(c.count, c.chunk), c.requests);
  }
}

}  // namespace
