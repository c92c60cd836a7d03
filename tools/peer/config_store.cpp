// The row map of a device's configuration.
#include "peer/config_store.h"

namespace peer {

void ConfigStore::Set(const RowAddress& address, std::string value) {
  rows_.insert_or_assign(address, std::move(value));
}

std::optional<std::string_view> ConfigStore::Get(const RowAddress& address) const {
  const auto found = rows_.find(address);
  if (found == rows_.end()) return std::nullopt;
  return found->second;
}

}  // namespace peer
