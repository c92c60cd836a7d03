// A device's configuration rows, addressed by interface, section and key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "peer/config_requests.h"

namespace peer {

class ConfigStore {
 public:
  // Adds the row or replaces its value.
  void Set(const RowAddress& address, std::string value);
  std::optional<std::string_view> Get(const RowAddress& address) const;

  std::size_t size() const { return rows_.size(); }

 private:
  std::map<RowAddress, std::string> rows_;
};

}  // namespace peer
