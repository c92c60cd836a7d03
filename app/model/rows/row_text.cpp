// The row texts: one byte, one character.
#include "model/rows/row_text.h"

#include <algorithm>
#include <cstring>

std::string_view RowValue(const quor_config& row) {
  // strnlen bounds the length by the buffer size, so a value that fills its buffer with no
  // terminator still ends at the buffer's end rather than reading past it.
  return std::string_view(row.value.data(), strnlen(row.value.data(), row.value.size()));
}

std::wstring BytesToChars(std::string_view bytes) {
  std::wstring chars(bytes.size(), L'\0');
  std::transform(bytes.begin(), bytes.end(), chars.begin(),
                 [](char byte) { return static_cast<wchar_t>(static_cast<unsigned char>(byte)); });
  return chars;
}

bool TravelsAsOneByte(wchar_t character) { return character > 0 && character <= 0xFF; }

std::optional<std::string> CharsToBytes(std::wstring_view chars) {
  // Checked before any byte is converted, so a refused text yields none and no partial bytes; a
  // character of code 256 or a zero refuses the whole text.
  if (!std::all_of(chars.begin(), chars.end(), TravelsAsOneByte)) return std::nullopt;
  std::string bytes(chars.size(), '\0');
  std::transform(chars.begin(), chars.end(), bytes.begin(), [](wchar_t character) {
    return static_cast<char>(static_cast<unsigned char>(character));
  });
  return bytes;
}

void StoreBytes(std::span<char> buffer, std::string_view bytes) {
  if (buffer.empty()) return;
  // One byte is always left for the terminator: a 4-byte buffer given "hello" keeps 3 bytes and
  // sets buffer[3] to '\0'.
  const std::size_t kept = std::min(bytes.size(), buffer.size() - 1);
  std::copy_n(bytes.begin(), kept, buffer.begin());
  buffer[kept] = '\0';
}

void StoreRowBytes(quor_config& row, std::string_view bytes) { StoreBytes(row.value, bytes); }

std::wstring RowValueChars(const quor_config& row) { return BytesToChars(RowValue(row)); }

bool StoreRowChars(quor_config& row, std::wstring_view chars) {
  const std::optional<std::string> bytes = CharsToBytes(chars);
  if (!bytes) return false;
  StoreRowBytes(row, *bytes);
  return true;
}
