// The configuration read and write requests, and the values of a read reply.
#pragma once

#include <cstdint>
#include <span>

#include "rmp/exchange.h"
#include "rmp/quor_config.h"

// Password and NUL, then per row the interface and section where they change, and the key.
void quor_build_read_request(quor_request& request, const char* password,
                             std::span<const quor_config> rows);
// Password and NUL, then per row the interface and section where they change, the qualifier,
// the key and the value.
void quor_build_write_request(quor_request& request, const char* password,
                              std::span<const quor_config> rows);
// The reply's NUL-separated values into the rows in order, each cut to 255 characters; rows
// beyond the reply keep their values.
void quor_fill_config_values(std::span<const std::uint8_t> reply, std::span<quor_config> rows);
