// QD image fixture files.
#include "qd_image_builder.h"

#include <fstream>

namespace qdfixture {
namespace {

// Big-endian: the most significant byte goes first.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

// The sums are taken mod 2^32. For example, block 2 gets 0x10203000 + 0x02020202 = 0x12223202.
std::uint32_t BlockChecksum(int i) { return 0x10203000u + static_cast<std::uint32_t>(i) * 0x01010101u; }

std::vector<std::uint8_t> CodeBlock(int i) {
  std::vector<std::uint8_t> block;
  // The data is 1032 bytes of (b * 7 + i) truncated to a byte. With the checksum word after it,
  // each block is 1036 bytes.
  for (int b = 0; b < 1032; ++b) block.push_back(static_cast<std::uint8_t>(b * 7 + i));
  Put32(block, BlockChecksum(i));
  return block;
}

std::vector<std::uint8_t> Build(const Image& image) {
  // A 16-byte magic. wrong_magic changes only its last byte.
  std::vector<std::uint8_t> file = {'K', 'V', 'Q', 'Z', 'r', 'm', 'u', 'f',
                                    'K', 'v', 'Q', 'z', 'R', 'M', 'U', 'f'};
  if (image.wrong_magic) file[15] = '2';
  // The placeholder zeros at 16–19 are overwritten at the end. Summing starts at 20, so the
  // placeholder never enters the sum.
  Put32(file, 0);  // checksum, filled in at the end
  // Each entry takes 12 bytes: a length byte, a kind byte and five 16-bit words. Entry::length is
  // written as given, but it never changes how many bytes the entry takes.
  Put32(file, image.entry_area.value_or(static_cast<std::uint32_t>(12 * image.entries.size())));
  for (const Entry& e : image.entries) {
    file.push_back(e.length);
    file.push_back(e.kind);
    for (std::uint16_t w : {e.cls, e.id, e.a, e.b, e.c}) Put16(file, w);
  }
  for (const auto* section : {&image.section1, &image.section2, &image.boot_block}) {
    Put32(file, static_cast<std::uint32_t>(section->size()));
    Append(file, *section);
  }
  // An explicit code_length can claim more than is written. For example, 5 * 1036 with only one
  // block present.
  const std::uint32_t code_length = image.code_length.value_or(
      static_cast<std::uint32_t>(image.code_blocks * 1036 + image.code_tail.size()));
  Put32(file, code_length);
  std::uint32_t total = 0;
  for (int i = 0; i < image.code_blocks; ++i) {
    Append(file, CodeBlock(i));
    total += BlockChecksum(i);
  }
  // The closing total comes right after the last whole block and before the tail.
  if (!image.omit_closing_total) Put32(file, image.closing_total.value_or(total));
  Append(file, image.code_tail);
  // Truncation happens before summing. A cut file therefore still has a matching checksum and can
  // fail only at a read.
  if (image.truncate_to != 0 && image.truncate_to < file.size()) file.resize(image.truncate_to);

  std::uint32_t sum = 0;
  // Only whole big-endian words from offset 20 are summed. A last partial word of 1 to 3 bytes is
  // left out; a 26-byte file sums only the word at 20.
  for (std::size_t at = 20; at + 4 <= file.size(); at += 4)
    sum += (std::uint32_t{file[at]} << 24) | (std::uint32_t{file[at + 1]} << 16) |
           (std::uint32_t{file[at + 2]} << 8) | file[at + 3];
  // The delta is added mod 2^32, so a delta of 1 leaves the stored checksum one off.
  sum += static_cast<std::uint32_t>(image.checksum_delta);
  for (int i = 0; i < 4; ++i) file[16 + i] = static_cast<std::uint8_t>(sum >> (24 - 8 * i));
  return file;
}

std::string Write(const std::string& dir, const std::string& name, const Image& image) {
  const std::string path = dir + "/" + name;
  const std::vector<std::uint8_t> bytes = Build(image);
  // The temporary stream closes at the end of the statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace qdfixture
