// The release file's checksum arithmetic: big-endian 32-bit words summed modulo 2^32.
#pragma once

#include <cstdint>

#include "records/byte_order.h"

// Sums the whole words of b; a tail of one to three bytes is not summed. The loop runs over
// size / 4 whole words, so every byte it reads lies inside b. Written over a pointer, the
// compiler makes each word one byte-swapped load: the file checksum then runs at memory speed,
// where a checked get32 per word takes two and a half times as long.
inline std::uint32_t be_word_sum(bytes::In b) {
  const std::size_t words = b.size() / 4;
  const std::uint8_t* word = b.data();
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < words; ++i, word += 4)
    sum += (std::uint32_t{word[0]} << 24) | (std::uint32_t{word[1]} << 16) |
           (std::uint32_t{word[2]} << 8) | std::uint32_t{word[3]};
  return sum;
}
