// Scalar readers for the device table and the error paths they report.
#include "peer/json_fields.h"

#include <arpa/inet.h>

#include <array>

#include "peer/byte_io.h"

namespace peer {

// Top-level errors have no path, so only the message is shown.
std::string ConfigError::Text() const { return path.empty() ? message : path + ": " + message; }

// The path grows from the inside out. Path "delay_ms" under "faults" becomes "faults.delay_ms",
// then UnderIndex(2) gives "[2].faults.delay_ms" and Under("devices") gives
// "devices[2].faults.delay_ms". No dot is placed before an index or onto an empty path.
void ConfigError::Under(std::string_view field) {
  std::string prefix(field);
  if (!path.empty() && path.front() != '[') prefix += '.';
  path.insert(0, prefix);
}

void ConfigError::UnderIndex(std::size_t index) {
  std::string prefix = "[";
  prefix += std::to_string(index);
  prefix += ']';
  if (!path.empty() && path.front() != '[') prefix += '.';
  path.insert(0, prefix);
}

// Always returns false, so readers can write `return Fail(...)`.
bool Fail(ConfigError& error, std::string message) {
  error.message = std::move(message);
  return false;
}

bool ReadFlag(const nlohmann::json& value, bool& out, ConfigError& error) {
  if (!value.is_boolean()) return Fail(error, "expected true or false");
  out = value.get<bool>();
  return true;
}

bool ReadInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                 std::int64_t& out, ConfigError& error) {
  const std::string range =
      "expected an integer from " + std::to_string(low) + " to " + std::to_string(high);
  if (!value.is_number_integer()) return Fail(error, range);
  // Unsigned values are checked against `high` before the cast, so a number above the int64
  // maximum cannot wrap to a negative value and slip past the range test below.
  if (value.is_number_unsigned()) {
    const std::uint64_t number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(high)) return Fail(error, range);
    out = static_cast<std::int64_t>(number);
  } else {
    out = value.get<std::int64_t>();
  }
  if (out < low || out > high) return Fail(error, range);
  return true;
}

bool ReadMilliseconds(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                      std::chrono::milliseconds& out, ConfigError& error) {
  std::int64_t ms = 0;
  if (!ReadInteger(value, low, high, ms, error)) return false;
  out = std::chrono::milliseconds(ms);
  return true;
}

bool ReadFraction(const nlohmann::json& value, double& out, ConfigError& error) {
  if (!value.is_number()) return Fail(error, "expected a number from 0 to 1");
  out = value.get<double>();
  // The test is written as a negated range, so NaN, for which both comparisons are false, is
  // rejected too.
  if (!(out >= 0.0 && out <= 1.0)) return Fail(error, "expected a number from 0 to 1");
  return true;
}

bool ReadText(const nlohmann::json& value, std::size_t max_bytes, std::string& out,
              ConfigError& error) {
  const std::string expected =
      "expected a string of at most " + std::to_string(max_bytes) + " bytes";
  if (!value.is_string()) return Fail(error, expected);
  const auto& text = value.get_ref<const std::string&>();
  // The limit counts bytes, so a multibyte UTF-8 character uses up several of them.
  if (text.size() > max_bytes) return Fail(error, expected);
  if (text.find('\0') != std::string::npos) return Fail(error, "NUL characters are not allowed");
  out = text;
  return true;
}

std::optional<std::uint32_t> ParseDottedQuad(const std::string& text) {
  std::array<std::uint8_t, 4> bytes{};
  if (inet_pton(AF_INET, text.c_str(), bytes.data()) != 1) return std::nullopt;
  return LoadBe32(bytes, 0);
}

bool ReadDottedQuad(const nlohmann::json& value, std::uint32_t& out, ConfigError& error) {
  const std::optional<std::uint32_t> address =
      value.is_string() ? ParseDottedQuad(value.get_ref<const std::string&>()) : std::nullopt;
  if (!address) return Fail(error, "expected an IPv4 address such as \"10.0.0.2\"");
  out = *address;
  return true;
}

std::string DottedQuad(std::uint32_t address) {
  // `>>` binds tighter than `&`, so each term is a shifted value masked to 0 to 255; the top byte
  // needs no mask because the address has only 32 bits.
  return std::to_string(address >> 24) + "." + std::to_string(address >> 16 & 0xFF) + "." +
         std::to_string(address >> 8 & 0xFF) + "." + std::to_string(address & 0xFF);
}

}  // namespace peer
