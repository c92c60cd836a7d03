// Release-tree gates: file layout, printing and the gate test.
#include "records/gate.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "records/file_io.h"

namespace {

// Hardware, product and software records keep their three tested fields at the same offsets.
std::uint16_t first_field(const component& c) { return c.word4; }
std::uint16_t second_field(const component& c) { return c.word6; }
std::uint16_t third_field(const component& c) { return c.word8; }

// Only hardware, product and software records are tested against a gate; rmu_tree_gate_comp lets a
// record of any other type pass every gate.
bool is_tested_type(std::uint16_t type) {
  return type == HW_COMP || type == PR_COMP || type == SW_COMP;
}

// COMP_ANY in a gate word matches any field value, and any other gate word must equal the field
// exactly: a gate kind of 3 rejects a field of 5, while COMP_ANY accepts it.
bool accepts(std::uint16_t gate_value, std::uint16_t field) {
  return gate_value == COMP_ANY || gate_value == field;
}

// The first check that fails decides the status: kind, then sub-kind, then the list. The list
// passes as soon as one value accepts the third field, so an empty list always answers
// GATE_NO_VALUE_ACCEPTS.
int test_list_gate(const gate& g, const component& c) {
  if (!accepts(g.kind, first_field(c))) return GATE_KIND_REJECTED;
  if (!accepts(g.sub_kind, second_field(c))) return GATE_SUB_KIND_REJECTED;
  for (const std::uint16_t value : g.values)
    if (accepts(value, third_field(c))) return GATE_PASSES;
  return GATE_NO_VALUE_ACCEPTS;
}

// Versions compare as (major, minor) tuples against inclusive bounds. With a range of 1.2 to 2.0,
// version 1.9 passes because (1,9) lies between (1,2) and (2,0), while 2.1 fails the upper bound.
int test_version_gate(const gate& g, const component& c) {
  if (c.type != SW_COMP) return GATE_NOT_SOFTWARE;
  if (!accepts(g.kind, c.sw_component())) return GATE_KIND_REJECTED;
  if (!accepts(g.option, c.sw_option())) return GATE_SUB_KIND_REJECTED;
  const auto version = std::tuple(c.major(), c.minor());
  if (version < std::tuple(g.min_major, g.min_minor)) return GATE_VERSION_OUTSIDE;
  if (version > std::tuple(g.max_major, g.max_minor)) return GATE_VERSION_OUTSIDE;
  return GATE_PASSES;
}

// Gives the byte count that compat_write_gate emits. A missing gate or one of unknown type is its
// type word alone, 2 bytes. A list gate is four words plus one per value, so three values make 14
// bytes. A version gate is seven words, 14 bytes.
std::size_t wire_size(const std::optional<gate>& g) {
  if (!g) return 2;
  switch (g->type) {
    case L_GATE:
      return 8 + 2 * g->values.size();
    case S_GATE:
      return 14;
    default:
      return 2;
  }
}


}  // namespace

// out is emptied first, so every failure return leaves it none. GATE_NULL also ends with none. An
// unknown type reads only its type word and keeps a gate that carries just that type.
int compat_read_gate(FieldReader& in, std::optional<gate>& out, std::size_t& values_left) {
  out.reset();
  gate g;
  if (!in.u16(g.type)) return RMU_FILE_DAMAGED;
  switch (g.type) {
    case GATE_NULL:
      return RMU_OK;
    case L_GATE: {
      std::uint16_t count = 0;
      // The count must fit in the bytes left and is charged against values_left before the vector
      // is sized. A damaged count therefore fails here instead of driving the allocation.
      if (!in.u16(g.kind) || !in.u16(g.sub_kind) || !in.u16(count) || !in.holds(count, 2) ||
          !take_from(values_left, count))
        return RMU_FILE_DAMAGED;
      std::vector<std::uint8_t> raw(2 * std::size_t{count});
      if (!in.whole(raw)) return RMU_FILE_DAMAGED;
      g.values.resize(count);
      // Each value is the 16-bit word at an even offset of the block read in one piece. The offset
      // 2*i stays below the buffer's size, so the lookup always holds a value.
      for (std::size_t i = 0; i < count; ++i) g.values[i] = *bytes::get16(raw, 2 * i);
      break;
    }
    case S_GATE:
      if (!in.u16(g.kind) || !in.u16(g.option) || !in.u16(g.min_major) || !in.u16(g.min_minor) ||
          !in.u16(g.max_major) || !in.u16(g.max_minor))
        return RMU_FILE_DAMAGED;
      break;
    default:
      break;
  }
  // Only a gate whose fields were all read reaches out.
  out = std::move(g);
  return RMU_OK;
}

int compat_read_gate(int fd, std::optional<gate>& out) {
  FieldReader in(fd);
  // A gate on its own is bounded by its 16-bit count alone.
  std::size_t values_left = UINT16_MAX;
  return compat_read_gate(in, out, values_left);
}

int compat_write_gate(int fd, const std::optional<gate>& g) {
  // The size is checked before encoding because count() truncates to 16 bits and would otherwise
  // write a wrong count.
  if (g && g->values.size() > UINT16_MAX) return -1;
  std::vector<std::uint8_t> raw(wire_size(g));
  bytes::Writer out(raw);
  out.u16(g ? g->type : GATE_NULL);
  if (g && g->type == L_GATE) {
    out.u16(g->kind).u16(g->sub_kind).u16(g->count());
    for (const std::uint16_t value : g->values) out.u16(value);
  }
  if (g && g->type == S_GATE)
    out.u16(g->kind)
        .u16(g->option)
        .u16(g->min_major)
        .u16(g->min_minor)
        .u16(g->max_major)
        .u16(g->max_minor);
  // Returns 0 only when every field fitted the buffer sized by wire_size and the whole buffer
  // reached the descriptor.
  return out.ok() && fileio::write_full(fd, raw) == raw.size() ? 0 : -1;
}

void compat_print_gate(const char* prefix, const std::optional<gate>& g) {
  if (!g) {
    std::printf("%sGATE_NULL\n", prefix);
    return;
  }
  switch (g->type) {
    case L_GATE: {
      // Every name is looked up before the line starts, so miss messages never split it.
      comp_printed_name kind(g->kind), sub_kind(g->sub_kind);
      std::string values;
      // Each value's printed name is appended to one string, so the whole gate prints in a single
      // printf.
      for (const std::uint16_t value : g->values) values.append(", ").append(comp_printed_name(value).text);
      std::printf("%sL_GATE, %s, %s, %d%s\n", prefix, kind.text, sub_kind.text, g->count(),
                  values.c_str());
      break;
    }
    case S_GATE: {
      comp_printed_name kind(g->kind), option(g->option);
      std::printf("%sS_GATE, %s, %s, %d.%d, %d.%d\n", prefix, kind.text, option.text, g->min_major,
                  g->min_minor, g->max_major, g->max_minor);
      break;
    }
    default:
      std::printf("Invalid Gate Type (%d)\n", g->type);
  }
}

// A missing gate or missing component gives GATE_ABSENT. A gate of unknown type passes every
// component.
int rmu_tree_gate_comp(const std::optional<gate>& g, const std::optional<component>& comp) {
  if (!g || !comp) return GATE_ABSENT;
  if (!is_tested_type(comp->type)) return GATE_PASSES;
  switch (g->type) {
    case L_GATE:
      return test_list_gate(*g, *comp);
    case S_GATE:
      return test_version_gate(*g, *comp);
    default:
      return GATE_PASSES;
  }
}
