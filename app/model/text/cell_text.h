// What a cell of the device list shows of a device's serial number or station name. The bytes
// are the device's and stay as they are; only their display changes, so that one row's text
// cannot draw over its neighbours' or show its letters in another order than they are stored:
// - control characters show as visible stand-ins: C0 and DEL as their control pictures (a
//   newline as U+240A, a tab as U+2409); C1 and the line and paragraph separators, at which the
//   text layout breaks lines as at a newline, have no pictures and show as U+FFFD;
// - bidirectional formatting characters (embeddings, overrides, isolates, LRM, RLM, ALM) are left
//   out: each cell is laid out on its own, so none reaches past its cell, but within it an
//   override, isolated or not, would still show "evil" as "live".
#pragma once

#include <string>
#include <string_view>

// UTF-8, holding no control character, line or paragraph separator or bidirectional formatting.
std::string CellTextUtf8(std::string_view bytes);
