// Numbers in field texts, read the way the POSIX strtol reads them but with a signed 32-bit
// result, so that every check judges a typed number alike whatever the width of long.
#pragma once

#include <cstdint>

struct NumberReading {
  std::int32_t value;  // beyond the 32-bit range: 2147483647 or -2147483648
  const char* stop;    // the first character not taken; the text itself when no digit was read
};

// Skips leading white space (blank, tab, newline, vertical tab, form feed, carriage return), takes
// one optional "+" or "-", then the longest run of digits of `base` (letters of either case are
// the digits 10 to 35); in base 16 only, a "0x" or "0X" may stand before the digits. Without a
// digit nothing counts as read: the value is 0 and the stop is the start of the text. A base
// outside 2 to 36 reads nothing. `text` is NUL-terminated.
NumberReading ReadNumber(const char* text, int base);

// As strtol reads with base 0: the base comes from the number's own start, after the white space
// and the sign. "0x" or "0X" followed by a hexadecimal digit is base 16, any other leading "0"
// base 8 (so "0x" alone and "08" read as 0, stopping after the "0"), anything else base 10.
NumberReading ReadNumberInItsBase(const char* text);
