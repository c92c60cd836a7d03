// What the QD flashing commands need of the open QD image file.
#pragma once

#include <cstdint>
#include <optional>

// The closing total stored right after the last code block handed out; nullopt when no file is
// open or fewer than 4 bytes are there.
std::optional<std::uint32_t> qd_read_closing_total();
