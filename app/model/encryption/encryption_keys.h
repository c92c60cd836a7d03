// The encryption keys of a radio card, without a display: the two forms a key is typed in, the
// lengths a card takes by its encryption level, the value a key is stored as, the row of
// asterisks that stands for a stored key in its field, and the words of the enable and
// transmit-key rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rmp/quor_config.h"

// `destination` becomes "0x" and two lower-case hexadecimal digits per byte of `text`, always
// terminated. Only the first 126 bytes are converted, so that the result fits the value buffer.
void TrAsciiToHex(const char* text, std::span<char, QUOR_VALUE_SIZE> destination);

// 0 when `text` is exactly `count` asterisks, else 1.
int IsNotAllAsterisks(const char* text, int count);

// A key that starts with "0x" is in the device's hexadecimal form; any other text is a key typed
// as characters, each standing for two digits.
bool IsHexKey(std::string_view key);
// The hexadecimal digits the key stands for: those after "0x", or two per character.
std::size_t KeyDigitCount(std::string_view key);

// 0 when a card of `level` takes `key` (NUL-terminated), else 1 with a one-line reason written
// into `reason` (cut to fit, always terminated). A hexadecimal key must hold nothing but digits
// after "0x"; then the digit count decides: 0 always passes, 10, 26 and 32 need the level's bit
// value 2, 4 and 8 (40-, 104- and 128-bit keys), any other count fails.
int CheckKey(const char* key, std::uint8_t level, std::span<char> reason);

// A stored key shows one asterisk per hexadecimal digit: its length less the "0x". Negative for a
// value shorter than "0x", which no text matches.
int MaskLength(std::string_view remembered);
// A field still showing the mask of the key it remembers was not touched: it stands for that key.
bool IsUntouched(const char* shown, std::string_view remembered);

// The value a key is stored as: a hexadecimal key as it stands (cut to 255 characters), any
// other text through TrAsciiToHex, so the empty text gives "0x", the empty key.
void StoreKey(const std::string& source, quor_config& row);

// "yes" for a ticked enable box, else "no"; only "yes" exactly ticks it.
std::string_view EnableWord(bool enabled);
bool IsEnabledWord(std::string_view value);
// The transmit key's entry (0 to 3) for a stored number from "1" to "4", read as strtol reads it;
// none for any other value. The entry is stored as its number in decimal.
std::optional<int> TransmitKeyEntry(const char* value);
std::string TransmitKeyValue(int entry);
