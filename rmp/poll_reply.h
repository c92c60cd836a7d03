// Reading one poll reply: which datagrams count as a device of this build, and the record they give.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "component.h"
#include "quor_device.h"

// This build's own product; its vendor filters the scan.
extern const component extcomm_pr_component;

inline constexpr std::size_t QUOR_POLL_DATA_OFFSET = 52;

// The device record of an accepted reply; nullopt for a datagram that is short, of another form,
// of another vendor or from the every-device address 0xFFFFFFFF.
std::optional<quor_device> quor_read_poll_reply(std::span<const std::uint8_t> datagram);
