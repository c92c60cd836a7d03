// The row texts: UTF-8 in the buffers, cut on character boundaries.
#include "row_text.h"

#include <algorithm>
#include <cstring>

#include "device_texts.h"

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view RowValue(const quor_config& row) {
  // strnlen stops at the buffer's end, so a value that fills the buffer with no terminator is
  // still read within bounds.
  return std::string_view(row.value.data(), strnlen(row.value.data(), row.value.size()));
}

wxString RowValueText(const quor_config& row) { return BytesToText(RowValue(row)); }

void StoreRowValue(quor_config& row, const wxString& text) { StoreText(row.value, text); }

void StoreText(std::span<char> buffer, const wxString& text) {
  if (buffer.empty()) return;
  const wxScopedCharBuffer bytes = text.utf8_str();
  std::size_t kept = std::min(bytes.length(), buffer.size() - 1);
  if (kept < bytes.length())
    while (kept > 0 && IsContinuationByte(bytes.data()[kept])) --kept;
  std::copy_n(bytes.data(), kept, buffer.begin());
  buffer[kept] = '\0';
}
