// Row values as the device's bytes and as the characters a field shows. Every byte from 1 to 255
// stands for the character of the same code (ISO 8859-1) and back, so a value travels from the
// device to a field and back to the device unchanged, whatever bytes it holds.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rmp/quor_config.h"

// The row's value bytes, up to its terminator or the end of its buffer.
std::string_view RowValue(const quor_config& row);

// One character per byte.
std::wstring BytesToChars(std::string_view bytes);
// One byte per character; none when a character has no byte of its own (the terminator or a
// character above 255): such a text cannot be sent without changing it.
std::optional<std::string> CharsToBytes(std::wstring_view chars);
bool TravelsAsOneByte(wchar_t character);

// Stores `bytes` into `buffer` with its terminator, cut to what the buffer holds. An empty
// buffer is left alone.
void StoreBytes(std::span<char> buffer, std::string_view bytes);
// The row's value: at most 255 bytes.
void StoreRowBytes(quor_config& row, std::string_view bytes);

std::wstring RowValueChars(const quor_config& row);
// False, with the row left as it was, for a text that CharsToBytes refuses.
bool StoreRowChars(quor_config& row, std::wstring_view chars);
