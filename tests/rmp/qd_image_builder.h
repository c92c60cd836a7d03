// Writes QD image files from a small description, byte by byte from the file layout: magic,
// checksum, entry area, the two skipped sections, boot block, code blocks and closing total.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qdfixture {

struct Entry {
  std::uint8_t length = 12;
  std::uint8_t kind = 3;
  std::uint16_t cls = 0;
  std::uint16_t id = 0;
  std::uint16_t a = 0, b = 0, c = 0;
};

struct Image {
  std::vector<Entry> entries;
  std::optional<std::uint32_t> entry_area;  // default: 12 per entry
  std::vector<std::uint8_t> section1, section2, boot_block;
  int code_blocks = 0;                      // whole 1036-byte blocks, each with its checksum
  std::vector<std::uint8_t> code_tail;      // bytes after the last whole block (counted in L)
  std::optional<std::uint32_t> code_length; // default: blocks * 1036 + tail
  std::optional<std::uint32_t> closing_total;  // default: the sum of the block checksums
  bool omit_closing_total = false;
  std::int64_t checksum_delta = 0;          // added to the file checksum
  bool wrong_magic = false;
  std::size_t truncate_to = 0;              // 0: keep the whole file
};

// Block i: bytes derived from i, and at offset 1032 its checksum (a big-endian word).
std::vector<std::uint8_t> CodeBlock(int i);
std::uint32_t BlockChecksum(int i);

std::vector<std::uint8_t> Build(const Image& image);
// Writes the file and returns its path (under the directory given).
std::string Write(const std::string& dir, const std::string& name, const Image& image);

}  // namespace qdfixture
