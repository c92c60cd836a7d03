// Reading the row lists of configuration requests through one cursor.
#include "peer/config_requests.h"

#include "peer/request_reader.h"

namespace peer {
namespace {

// How a request marks that the next row changes its interface or its section.
struct ChangeMarks {
  std::size_t interface;
  std::size_t section;
};
constexpr ChangeMarks kReadMarks = {2, 1};
constexpr ChangeMarks kWriteMarks = {4, 3};

bool TakeText(RequestReader& reader, std::string& out) {
  const std::optional<std::string_view> text = reader.Text();
  if (text) out.assign(*text);
  return text.has_value();
}

// The interface and section of the next row: given in full for the first row; later rows keep
// those of the row before (already in `row`) unless NUL marks announce a change.
bool ReadPlace(RequestReader& reader, ChangeMarks marks, bool first, RowAddress& row) {
  if (first) return TakeText(reader, row.interface) && TakeText(reader, row.section);
  const std::size_t nuls = reader.NulsAhead();
  if (nuls >= marks.interface)
    return reader.Skip(marks.interface) && TakeText(reader, row.interface) &&
           TakeText(reader, row.section);
  if (nuls >= marks.section) return reader.Skip(marks.section) && TakeText(reader, row.section);
  return true;
}

}  // namespace

std::optional<std::vector<RowAddress>> ParseReadRows(std::span<const std::uint8_t> body) {
  RequestReader reader(body);
  std::vector<RowAddress> rows;
  while (!reader.AtEnd()) {
    RowAddress row = rows.empty() ? RowAddress{} : rows.back();
    if (!ReadPlace(reader, kReadMarks, rows.empty(), row) || !TakeText(reader, row.key))
      return std::nullopt;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::vector<WrittenRow>> ParseWriteRows(std::span<const std::uint8_t> body) {
  RequestReader reader(body);
  std::vector<WrittenRow> rows;
  while (!reader.AtEnd()) {
    WrittenRow row;
    if (!rows.empty()) row.address = rows.back().address;
    if (!ReadPlace(reader, kWriteMarks, rows.empty(), row.address) ||
        !TakeText(reader, row.qualifier) || !TakeText(reader, row.address.key) ||
        !TakeText(reader, row.value))
      return std::nullopt;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace peer
