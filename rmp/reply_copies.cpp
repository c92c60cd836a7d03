// Bounded copies out of replies.
#include "rmp/reply_copies.h"

#include <algorithm>

// An empty text gets nothing, not even a terminator. With 10 bytes received and a 4-char text, 3
// bytes are copied and text[3] becomes NUL.
void quor_copy_reply_text(std::span<const std::uint8_t> received, std::span<char> text) {
  if (text.empty()) return;
  const std::size_t kept = std::min(received.size(), text.size() - 1);
  std::copy_n(received.begin(), kept, text.begin());
  text[kept] = '\0';
}

void quor_copy_reply_string(std::span<const std::uint8_t> received, std::span<char> text) {
  const auto end = std::find(received.begin(), received.end(), std::uint8_t{0});
  // With no NUL, the whole reply is copied, cut to what fits.
  quor_copy_reply_text(received.first(static_cast<std::size_t>(end - received.begin())), text);
}

void quor_overlay_component(std::span<const std::uint8_t> received, component& record) {
  // The record is put in wire form first, so the bytes the reply lacks keep the record's own
  // values. Reply bytes beyond the wire size are dropped.
  comp_wire wire = comp_hton_comp(record);
  std::copy_n(received.begin(), std::min(received.size(), wire.size()), wire.begin());
  record = comp_ntoh_comp(wire);
}
