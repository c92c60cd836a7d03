// A window's own copy of a template table of rows, and the template table itself as the
// class-wide scratch rows, into which a display is stored only to be compared with a window's.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "rmp/quor_config.h"

// No row is ever written with a qualifier; each still has a buffer of its own, left empty.
inline constexpr std::size_t kQualifierSize = 1024;
using QualifierBuffer = std::array<char, kQualifierSize>;

// Empties the template's values and answers its first row: from now on the scratch rows.
quor_config* MakeScratchRows(std::span<quor_config> table);
// `rows` become copies of the template's rows, with empty values, each pointing at its own
// qualifier buffer, emptied. The three spans are equally long.
void CopyTemplateRows(std::span<const quor_config> table, std::span<quor_config> rows,
                      std::span<QualifierBuffer> qualifiers);
