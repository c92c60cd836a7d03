// The radio rows of the peer's devices file and of the writes it received.
#include "radio_config_fixture.h"

namespace guitest {

using nlohmann::json;

json RadioRow(const char* key, const std::string& value) {
  return UnitRowValue("lan0", "hardware", key, value);
}

std::vector<json> RowsOf(const json& write) {
  std::vector<json> rows;
  for (const json& row : write.at("rows"))
    rows.push_back({{"interface", row.value("interface", "?")},
                    {"section", row.value("section", "?")},
                    {"key", row.value("key", "?")},
                    {"value", row.value("value", "?")}});
  return rows;
}

}  // namespace guitest
