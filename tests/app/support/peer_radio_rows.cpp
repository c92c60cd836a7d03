// The peer's radio rows.
#include "peer_radio_rows.h"

namespace guitest {

using nlohmann::json;

// The object has the same four fields that WrittenRows gives each row, so the two compare equal
// field for field.
json RadioRowValue(const char* key, const std::string& value) {
  return {{"interface", "lan0"}, {"section", "hardware"}, {"key", key}, {"value", value}};
}

// A request without "rows" throws from at(); a row missing a field gets "?" there, so it shows up
// as a mismatch instead.
std::vector<json> WrittenRows(const json& request) {
  std::vector<json> rows;
  for (const json& row : request.at("rows"))
    rows.push_back({{"interface", row.value("interface", "?")},
                    {"section", row.value("section", "?")},
                    {"key", row.value("key", "?")},
                    {"value", row.value("value", "?")}});
  return rows;
}

}  // namespace guitest
