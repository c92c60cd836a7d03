// The row lists of configuration read and write requests (after the password). Rows name their
// interface and section only when these change: a read marks an interface change with two NUL
// bytes and a section change with one; a write uses four and three.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace peer {

struct RowAddress {
  std::string interface;
  std::string section;
  std::string key;

  friend auto operator<=>(const RowAddress&, const RowAddress&) = default;
};

struct WrittenRow {
  RowAddress address;
  std::string qualifier;
  std::string value;
};

// Empty when a text runs to the end of the request without its NUL.
std::optional<std::vector<RowAddress>> ParseReadRows(std::span<const std::uint8_t> body);
std::optional<std::vector<WrittenRow>> ParseWriteRows(std::span<const std::uint8_t> body);

}  // namespace peer
