// Reading one poll reply: which datagrams count as a device of this build, and the record they give.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "records/component.h"
#include "rmp/quor_device.h"

// This build's own product; its vendor filters the scan.
extern const component extcomm_pr_component;

inline constexpr std::size_t QUOR_POLL_DATA_OFFSET = 52;

// Whether a datagram has the form of a poll reply as discovery reads it (a data length of 90 or
// 108 at bytes 44-45), whether or not it is then accepted.
bool quor_has_poll_reply_form(std::span<const std::uint8_t> datagram);
// The device record of an accepted reply; nullopt for a datagram that is short, of another form,
// of another vendor or from the every-device address 0xFFFFFFFF.
std::optional<quor_device> quor_read_poll_reply(std::span<const std::uint8_t> datagram);
