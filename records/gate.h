// Release-tree gates: the condition on a device's components that lets a tree node's children
// apply. Reading, writing and printing one gate, and the test of one component against a gate.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/component.h"
#include "records/field_reader.h"
#include "records/rmu_status.h"

inline constexpr std::uint16_t L_GATE = 0x200;  // kind, sub-kind and a list of third-field values
inline constexpr std::uint16_t S_GATE = 0x201;  // kind, option and an inclusive version range
inline constexpr std::uint16_t GATE_NULL = 0x202;  // the file's word for "no gate"

// One struct for both gate kinds; a gate of any other type carries only its type.
struct gate {
  std::uint16_t type = 0;
  std::uint16_t kind = 0;
  // L_GATE
  std::uint16_t sub_kind = 0;
  std::vector<std::uint16_t> values;
  // S_GATE
  std::uint16_t option = 0;
  std::uint16_t min_major = 0;
  std::uint16_t min_minor = 0;
  std::uint16_t max_major = 0;
  std::uint16_t max_minor = 0;

  std::uint16_t count() const { return static_cast<std::uint16_t>(values.size()); }
  bool operator==(const gate&) const = default;
};

// Reads one gate at the descriptor's position into out (none for GATE_NULL). RMU_OK, or
// RMU_FILE_DAMAGED when the file ends inside the gate; out is then none.
int compat_read_gate(int fd, std::optional<gate>& out);
// The same on a reader that already tracks the bytes left (the tree reader's); a list's count is
// taken from `values_left`, the values its tree may still hold, and a longer list is damaged.
int compat_read_gate(FieldReader& in, std::optional<gate>& out, std::size_t& values_left);

// Writes the gate, none as GATE_NULL. 0, or -1 when the write falls short or the list does not
// fit its 16-bit count.
int compat_write_gate(int fd, const std::optional<gate>& g);

// One line on standard output; a value without a name shows as its number.
void compat_print_gate(const char* prefix, const std::optional<gate>& g);

// GATE_PASSES (0) when the component passes, else GATE_ABSENT .. GATE_VERSION_OUTSIDE (7 to 12).
int rmu_tree_gate_comp(const std::optional<gate>& g, const std::optional<component>& comp);
