// Decoding requests for the journal, one describer per command code whose data has a layout.
#include "peer/request_journal.h"

#include <algorithm>
#include <array>

#include "peer/config_requests.h"
#include "peer/firmware_requests.h"
#include "peer/journal_text.h"
#include "peer/password_field.h"

namespace peer {
namespace {

using nlohmann::json;

// The three parts of a row address, each passed through PrintableText.
json Place(const RowAddress& row) {
  return {{"interface", PrintableText(row.interface)},
          {"section", PrintableText(row.section)},
          {"key", PrintableText(row.key)}};
}

bool ReadRows(std::span<const std::uint8_t> body, json& line) {
  const auto rows = ParseReadRows(body);
  if (!rows) return false;
  // The empty array is stored before the loop, so a request with zero rows still shows "rows": [].
  json& out = line["rows"] = json::array();
  for (const RowAddress& row : *rows) out.push_back(Place(row));
  return true;
}

bool WrittenRows(std::span<const std::uint8_t> body, json& line) {
  const auto rows = ParseWriteRows(body);
  if (!rows) return false;
  json& out = line["rows"] = json::array();
  for (const WrittenRow& row : *rows) {
    json described = Place(row.address);
    described["qualifier"] = PrintableText(row.qualifier);
    described["value"] = PrintableText(row.value);
    out.push_back(std::move(described));
  }
  return true;
}

// The body must be exactly one byte, the selector.
bool Selector(std::span<const std::uint8_t> body, json& line) {
  if (body.size() != 1) return false;
  line["selector"] = body[0];
  return true;
}

bool Component(std::span<const std::uint8_t> body, json& line) {
  const auto component = ParseComponent(body);
  if (component) line["component"] = *component;
  return component.has_value();
}

// "checksum_ok" reports what the parsed record's own check says, next to the checksum it carries.
bool Record(std::span<const std::uint8_t> body, json& line) {
  const auto record = ParseFlashRecord(body);
  if (!record) return false;
  line["record"] = {{"address", record->address},
                    {"length", record->length},
                    {"checksum", record->checksum},
                    {"checksum_ok", record->ChecksumOk()}};
  return true;
}

bool Total(std::span<const std::uint8_t> body, json& line) {
  const auto total = ParseTotal(body);
  if (total) line["total"] = *total;
  return total.has_value();
}

// The whole body is the block here; no field is written when BlockChecksum yields nothing.
bool Block(std::span<const std::uint8_t> block, json& line) {
  const auto checksum = BlockChecksum(block);
  if (checksum) line["block_checksum"] = *checksum;
  return checksum.has_value();
}

// Any body is accepted, so code 129 is never marked malformed here.
bool InfoRecord(std::span<const std::uint8_t> body, json& line) {
  line["record_hex"] = Hex(body);
  return true;
}

struct Describer {
  std::uint8_t code;
  bool (*describe)(std::span<const std::uint8_t> body, json& line);
};

// Codes 37 and 83 share Total. Codes not listed still get "command" and, when passworded,
// "password", with their data left undescribed.
constexpr std::array<Describer, 9> kDescribers = {{
    {16, ReadRows},
    {17, WrittenRows},
    {33, Block},
    {37, Total},
    {80, Selector},
    {81, Component},
    {82, Record},
    {83, Total},
    {129, InfoRecord},
}};

}  // namespace

// The password is split off first for passworded codes, and the describer then sees only the body.
// A failed split marks the line malformed and returns before any describer runs, so no "password"
// key appears. Example: code 80 with data 'p','w',0,72 gives password "pw" and selector 72.
json DescribeRequest(std::uint8_t code, std::span<const std::uint8_t> data) {
  json line = {{"command", code}};
  std::span<const std::uint8_t> body = data;
  if (CarriesPassword(code)) {
    const std::optional<PasswordedRequest> split = SplitPassword(data);
    if (!split) {
      line["malformed"] = true;
      return line;
    }
    line["password"] = PrintableText(split->password);
    body = split->body;
  }
  const auto describer = std::ranges::find(kDescribers, code, &Describer::code);
  // A failing describer leaves the fields already on the line (command, password) and adds
  // "malformed"; the describers shown write their own field only on success.
  if (describer != kDescribers.end() && !describer->describe(body, line)) line["malformed"] = true;
  return line;
}

}  // namespace peer
