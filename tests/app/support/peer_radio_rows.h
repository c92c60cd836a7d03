// Radio rows as the device peer holds and receives them: the "config" entries of its devices file,
// and the rows of a write request that its journal decoded.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace guitest {

// A "config" entry for one radio row: every radio row is a hardware row of "lan0".
nlohmann::json RadioRowValue(const char* key, const std::string& value);
// The rows that a write request carried, each in the form of a "config" entry.
std::vector<nlohmann::json> WrittenRows(const nlohmann::json& request);

}  // namespace guitest
