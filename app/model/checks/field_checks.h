// The checks that the pages run on the texts typed into their fields: 0 for an acceptable text,
// else a nonzero code and a one-line reason (ending in a blank and a newline) for the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Holds every reason whole: the longest, "number out of range \n", has 21 characters.
inline constexpr std::size_t kReasonBufferSize = 22;

// Texts are NUL-terminated. A failing check overwrites `reason` from its start, cut to fit and
// always terminated; a passing check leaves it untouched; an empty span asks for no reason.

// A dotted IPv4 address of at most four decimal numbers from 0 to 255: 0; 1 a number out of range;
// 2 an illegal character; 3 more than four numbers; 4 fewer than four. The empty text passes.
int IsValidIp(const char* text, std::span<char> reason = {});

// A decimal number from `minimum` to `maximum`: 0; 1 out of range; 2 an invalid character. The
// empty text reads as 0.
int IsInvalidNumber(const char* text, std::int32_t minimum, std::int32_t maximum,
                    std::span<char> reason = {});

// The whole text one number in `base` (2 to 36), not starting with a sign: 0, with the number
// stored through `value` when given; 1 otherwise. The empty text passes as 0.
int IsNotInPlainBase(const char* text, std::span<char> reason, int base,
                     std::int32_t* value = nullptr);

// Letters and digits only (the empty text included): IsNotInPlainBase in base 36.
int IsNotAlphanumeric(const char* text, std::span<char> reason = {});
