// The junk datagrams a device can send before its real open acknowledgement or data reply, each
// one shaped to be skipped by a requester that checks replies properly.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "peer/faults.h"

namespace peer {

std::optional<JunkKind> JunkKindNamed(std::string_view name);

// `reply` is the datagram about to be sent; `accepting_ack` is a valid acknowledgement (1, 0) from
// the same device to the same requester, the model of the ack-shaped junk.
std::vector<std::uint8_t> MakeJunk(JunkKind kind, std::span<const std::uint8_t> reply,
                                   std::span<const std::uint8_t> accepting_ack);

}  // namespace peer
