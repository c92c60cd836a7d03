// The flash record as release files store it and devices take it: address, length, 1024 data
// bytes and a checksum. Its wire form is 1036 big-endian bytes; in memory the three words are in
// host order and the data stays as stored.
#pragma once

#include <array>
#include <cstdint>
#include <span>

inline constexpr std::size_t MREC_DATA_SIZE = 1024;
inline constexpr std::size_t MREC_SIZE = 1036;
using mrec_wire = std::array<std::uint8_t, MREC_SIZE>;

struct mrec {
  std::uint32_t address = 0;
  std::uint32_t length = 0;
  std::array<std::uint8_t, MREC_DATA_SIZE> data{};  // 256 big-endian words, as stored
  std::uint32_t checksum = 0;

  bool operator==(const mrec&) const = default;
};
static_assert(sizeof(mrec) == MREC_SIZE);

// Address plus length plus the 256 data words, modulo 2^32: what checksum must hold.
std::uint32_t mrec_sum(const mrec& rec);

// Fills rec from its wire form, every byte of it: the three words in host order, the data as
// stored. Filled in place, since a record read from a release costs no more than its copy.
void mrec_from_wire(std::span<const std::uint8_t, MREC_SIZE> wire, mrec& rec);
mrec_wire mrec_to_wire(const mrec& rec);

// Writes a record whose address is still absolute: the address becomes relative to base and the
// checksum is recomputed; the record is cleared afterwards. A record below base is discarded with
// "Discarding early mrec" and 0. Returns the bytes written (1036); a short write prints
// "Error writing MREC." and ends the process with status 1, which only a release-writing tool
// can afford: no reader path calls it.
int rmu_flush_mrec(int fd, mrec& rec, std::uint32_t base);
