// A command request as the journal shows it: its code, its password, and what its data says (the
// rows of a configuration request, the component, record, block or total of a firmware request).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

namespace peer {

// {"command": code, "password": ..., ...}; "malformed": true where the data leaves the layout.
nlohmann::json DescribeRequest(std::uint8_t code, std::span<const std::uint8_t> data);

}  // namespace peer
