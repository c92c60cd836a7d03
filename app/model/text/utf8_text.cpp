// The strict UTF-8 decoder, its encoder and the one-character-per-byte fallback.
#include "model/text/utf8_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The well-formed sequences, by their lead byte: how many continuation bytes follow and which
// values the first of them may take. The narrowed second bytes are what leaves out the longer
// forms of shorter sequences (after E0 and F0), the surrogates (after ED) and everything past
// U+10FFFF (after F4); C0, C1 and F5 to FF lead nothing. Every later continuation is 80 to BF.
struct LeadRange {
  unsigned char first_lead;
  unsigned char last_lead;
  int continuations;
  unsigned char second_lowest;
  unsigned char second_highest;
};

constexpr LeadRange kLeadRanges[] = {
    {0x00, 0x7F, 0, 0x00, 0x00}, {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF},
    {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

// By the number of continuation bytes after it: the bits a lead byte carries, and the marker
// that an encoded lead byte starts with.
constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
constexpr unsigned char kLeadMarkers[] = {0x00, 0xC0, 0xE0, 0xF0};

const LeadRange* RangeOfLead(unsigned char lead) {
  const auto range = std::ranges::find_if(kLeadRanges, [lead](const LeadRange& r) {
    return lead >= r.first_lead && lead <= r.last_lead;
  });
  return range == std::end(kLeadRanges) ? nullptr : range;
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
  std::u32string code_points;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    const LeadRange* range = RangeOfLead(lead);
    if (!range || static_cast<std::size_t>(range->continuations) > bytes.size() - at)
      return std::nullopt;
    char32_t code_point = lead & kLeadBits[range->continuations];
    for (int i = 0; i < range->continuations; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[at++]);
      const unsigned char lowest = i == 0 ? range->second_lowest : 0x80;
      const unsigned char highest = i == 0 ? range->second_highest : 0xBF;
      if (byte < lowest || byte > highest) return std::nullopt;
      code_point = (code_point << 6) | (byte & 0x3F);
    }
    code_points.push_back(code_point);
  }
  return code_points;
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string bytes;
  bytes.reserve(code_points.size());
  for (const char32_t c : code_points) {
    const int continuations = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    bytes.push_back(static_cast<char>(kLeadMarkers[continuations] | (c >> (6 * continuations))));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
      bytes.push_back(static_cast<char>(0x80 | ((c >> shift) & 0x3F)));
  }
  return bytes;
}

std::u32string TextCodePoints(std::string_view bytes) {
  if (std::optional<std::u32string> decoded = DecodeUtf8(bytes)) return *std::move(decoded);
  std::u32string one_per_byte(bytes.size(), U'\0');
  std::ranges::transform(bytes, one_per_byte.begin(),
                         [](char byte) { return char32_t{static_cast<unsigned char>(byte)}; });
  return one_per_byte;
}

std::string TextUtf8(std::string_view bytes) { return EncodeUtf8(TextCodePoints(bytes)); }
