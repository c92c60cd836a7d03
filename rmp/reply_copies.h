// Copies out of a device's reply into the caller's buffers: never past the bytes received, never
// past the buffer, and texts always terminated.
#pragma once

#include <cstdint>
#include <span>

#include "records/component.h"

// The first bytes of the reply as text, as many as fit before the terminator.
void quor_copy_reply_text(std::span<const std::uint8_t> received, std::span<char> text);
// The reply up to its first NUL as text, as many as fit before the terminator.
void quor_copy_reply_string(std::span<const std::uint8_t> received, std::span<char> text);
// The reply's first bytes (at most 16) over the record's wire form; the rest of the record stays.
void quor_overlay_component(std::span<const std::uint8_t> received, component& record);
