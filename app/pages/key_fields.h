// Helpers of the masked key fields: a typed key in the hexadecimal form that the device stores,
// and the row of asterisks that stands for a key in its field.
#pragma once

#include <span>

#include <wx/string.h>

#include "quor_config.h"

// `destination` becomes "0x" and two lower-case hexadecimal digits per byte of `text`, always
// terminated. Only the first 126 bytes are converted, so that the result fits the value buffer.
void TrAsciiToHex(const char* text, std::span<char, QUOR_VALUE_SIZE> destination);

// `string` becomes `count` asterisks; a count of 0 or below leaves it empty.
void WriteAsterisks(wxString& string, int count);

// 0 when `text` is exactly `count` asterisks, else 1.
int IsNotAllAsterisks(const char* text, int count);
