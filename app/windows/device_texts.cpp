// Formatting of addresses and decoding of device-supplied bytes for display.
#include "windows/device_texts.h"

#include "model/text/cell_text.h"
#include "model/text/utf8_text.h"

wxString IpAddressText(std::span<const std::uint8_t, 4> address) {
  return wxString::Format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
}

wxString MacAddressText(std::span<const std::uint8_t, 6> address) {
  return wxString::Format("%2.2x:%2.2x:%2.2x:%2.2x:%2.2x:%2.2x", address[0], address[1],
                          address[2], address[3], address[4], address[5]);
}

// Both texts are valid UTF-8 whatever the bytes, so the conversion never fails.
wxString BytesToText(std::string_view bytes) {
  return wxString::FromUTF8Unchecked(TextUtf8(bytes));
}

wxString CellText(std::string_view bytes) {
  return wxString::FromUTF8Unchecked(CellTextUtf8(bytes));
}
