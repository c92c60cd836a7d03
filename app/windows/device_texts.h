// The texts that the device list shows for a device's raw fields.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <wx/string.h>

// "10.0.0.5": the four bytes in order, in decimal without leading zeros.
wxString IpAddressText(std::span<const std::uint8_t, 4> address);
// "00:1a:2b:3c:4d:5e": six lower-case hexadecimal pairs.
wxString MacAddressText(std::span<const std::uint8_t, 6> address);
// Bytes that came from a device or a file: UTF-8 when they strictly are, otherwise one character
// per byte, so that no text is ever lost to a failed conversion (utf8_text.h).
wxString BytesToText(std::string_view bytes);
// A device's serial number or station name as a cell of the device list shows it, its controls
// visible and its bidirectional formatting left out (cell_text.h).
wxString CellText(std::string_view bytes);
