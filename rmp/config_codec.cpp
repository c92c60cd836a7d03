// A read names an interface change with two NUL bytes and a section change with one; a write uses
// four and three, since each of its rows also carries a qualifier and a value.
#include "rmp/config_codec.h"

#include <algorithm>
#include <cstring>

namespace {

struct change_marks {
  std::size_t interface_nuls;
  std::size_t section_nuls;
};

bool Differs(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") != 0; }

// Writes the interface and section of `rows[i]` where they differ from the previous row's.
void PlaceRow(quor_request& request, std::span<const quor_config> rows, std::size_t i,
              change_marks marks) {
  const quor_config& row = rows[i];
  const bool new_interface = i == 0 || Differs(row.interface, rows[i - 1].interface);
  if (new_interface) {
    if (i > 0) request.nuls(marks.interface_nuls);
    request.text(row.interface).text(row.section);
  } else if (Differs(row.section, rows[i - 1].section)) {
    request.nuls(marks.section_nuls).text(row.section);
  }
}

}  // namespace

void quor_build_read_request(quor_request& request, const char* password,
                             std::span<const quor_config> rows) {
  request.text(password);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PlaceRow(request, rows, i, {2, 1});
    request.text(rows[i].key);
  }
}

void quor_build_write_request(quor_request& request, const char* password,
                              std::span<const quor_config> rows) {
  request.text(password);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PlaceRow(request, rows, i, {4, 3});
    const quor_config& row = rows[i];
    // The value buffer is always terminated within its 256 bytes, whatever the caller put there.
    const auto* value = row.value.data();
    const std::size_t length = strnlen(value, row.value.size() - 1);
    request.text(row.qualifier).text(row.key);
    request.raw(std::span(reinterpret_cast<const std::uint8_t*>(value), length)).byte(0);
  }
}

void quor_fill_config_values(std::span<const std::uint8_t> reply, std::span<quor_config> rows) {
  std::size_t at = 0;
  for (quor_config& row : rows) {
    if (at >= reply.size()) break;
    const auto start = reply.begin() + static_cast<std::ptrdiff_t>(at);
    const auto end = std::find(start, reply.end(), std::uint8_t{0});
    const std::size_t length = static_cast<std::size_t>(end - start);
    const std::size_t kept = std::min(length, row.value.size() - 1);
    std::copy_n(start, kept, row.value.begin());
    row.value[kept] = '\0';
    at += length + 1;
  }
}
