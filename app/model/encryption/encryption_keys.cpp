// The key forms, lengths, masks and stored values.
#include "model/encryption/encryption_keys.h"

#include <cstddef>

#include "model/checks/field_checks.h"
#include "model/checks/number_reading.h"
#include "model/rows/row_text.h"

namespace {

// "0x", two digits per byte and the terminator within the value buffer.
constexpr std::size_t kBytesConverted = (QUOR_VALUE_SIZE - 4) / 2;
// For a value size of 256, (256 - 4) / 2 gives 126 bytes, and 2 + 252 + 1 = 255 bytes fit the
// buffer.
static_assert(2 + 2 * kBytesConverted + 1 <= QUOR_VALUE_SIZE);

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kHexPrefix = "0x";

// The lengths of the keys a card may take, each allowed by one bit of its encryption level.
struct KeyLength {
  // The key's count of hexadecimal digits, and the bit of the card's level that allows a key of
  // that count.
  std::size_t digits;
  std::uint8_t level_bit;
  const char* refusal;
};
constexpr KeyLength key_lengths[] = {
    {10, 2, "40 bits not supported\n"},
    {26, 4, "104 bits not supported\n"},
    {32, 8, "128 bits not supported\n"},
};
const char wrong_length[] = "wrong number of characters.\n";

constexpr int kTransmitKeys = 4;

int Refuse(const char* refusal, std::span<char> reason) {
  StoreBytes(reason, refusal);
  return 1;
}

}  // namespace

void TrAsciiToHex(const char* text, std::span<char, QUOR_VALUE_SIZE> destination) {
  char* out = destination.data();
  *out++ = '0';
  *out++ = 'x';
  // Stops at the text's end or after kBytesConverted bytes, whichever comes first; the character
  // 'A' (65) writes "41".
  for (std::size_t i = 0; i < kBytesConverted && text[i] != '\0'; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    *out++ = kHexDigits[byte >> 4];
    *out++ = kHexDigits[byte & 0xf];
  }
  *out = '\0';
}

int IsNotAllAsterisks(const char* text, int count) {
  const std::string_view typed(text);
  // A negative count, as MaskLength gives for a short value, matches nothing; the empty text
  // matches a count of 0.
  if (count < 0 || typed.size() != static_cast<std::size_t>(count)) return 1;
  return typed.find_first_not_of('*') == std::string_view::npos ? 0 : 1;
}

bool IsHexKey(std::string_view key) { return key.starts_with(kHexPrefix); }

std::size_t KeyDigitCount(std::string_view key) {
  // The typed key "abcde" counts 10 digits, as does "0x0123456789".
  return IsHexKey(key) ? key.size() - kHexPrefix.size() : 2 * key.size();
}

int CheckKey(const char* key, std::uint8_t level, std::span<char> reason) {
  // Only a hexadecimal key has its digits checked; a key typed as characters is judged by its
  // length alone.
  if (IsHexKey(key) && IsNotInPlainBase(key + kHexPrefix.size(), reason, 16) != 0) return 1;
  const std::size_t digits = KeyDigitCount(key);
  // The empty key, "0x" or the empty text, passes at every level.
  if (digits == 0) return 0;
  for (const KeyLength& length : key_lengths)
    if (length.digits == digits) return (level & length.level_bit) ? 0 : Refuse(length.refusal, reason);
  return Refuse(wrong_length, reason);
}

int MaskLength(std::string_view remembered) {
  // The stored "0x1234567890" gives 10 asterisks.
  return static_cast<int>(remembered.size()) - static_cast<int>(kHexPrefix.size());
}

bool IsUntouched(const char* shown, std::string_view remembered) {
  // A field showing as many asterisks as the remembered key has digits counts as untouched, so the
  // remembered key is kept.
  return IsNotAllAsterisks(shown, MaskLength(remembered)) == 0;
}

void StoreKey(const std::string& source, quor_config& row) {
  // A hexadecimal key is stored as typed; "key" becomes "0x6b6579".
  if (IsHexKey(source))
    StoreRowBytes(row, source);
  else
    TrAsciiToHex(source.c_str(), row.value);
}

std::string_view EnableWord(bool enabled) { return enabled ? "yes" : "no"; }

bool IsEnabledWord(std::string_view value) { return value == EnableWord(true); }

std::optional<int> TransmitKeyEntry(const char* value) {
  // Trailing text is ignored, so "2x" gives entry 1; "0", "5" and text without digits give none.
  const std::int32_t number = ReadNumber(value, 10).value;
  if (number < 1 || number > kTransmitKeys) return std::nullopt;
  return number - 1;
}

// Entry 3 is stored as "4".
std::string TransmitKeyValue(int entry) { return std::to_string(entry + 1); }
