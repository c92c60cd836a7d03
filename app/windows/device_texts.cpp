// Formatting of addresses and decoding of device-supplied bytes for display.
#include "device_texts.h"

wxString IpAddressText(std::span<const std::uint8_t, 4> address) {
  return wxString::Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

wxString MacAddressText(std::span<const std::uint8_t, 6> address) {
  return wxString::Format("%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x", address[0], address[1],
                          address[2], address[3], address[4], address[5]);
}

wxString BytesToText(std::string_view bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  if (!text.empty() || bytes.empty()) return text;
  return wxString::From8BitData(bytes.data(), bytes.size());
}
