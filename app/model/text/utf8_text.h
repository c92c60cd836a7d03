// Bytes that came from a device or a file, as the text they are shown as. Only UTF-8 as RFC 3629
// defines it counts as UTF-8: shortest forms, no surrogates (U+D800 to U+DFFF), nothing past
// U+10FFFF. Any other bytes are taken one character per byte (ISO 8859-1), so that no text is
// ever lost to a failed conversion and the toolkit is never handed bytes it would refuse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code points that `bytes` encode, or none when they are not strictly UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);
// UTF-8 of `code_points`, each a Unicode scalar value (as every decoded one is).
std::string EncodeUtf8(std::u32string_view code_points);

// What `bytes` stand for: their code points when they are UTF-8, otherwise one per byte.
std::u32string TextCodePoints(std::string_view bytes);
// The same as UTF-8: `bytes` themselves when they are UTF-8.
std::string TextUtf8(std::string_view bytes);
