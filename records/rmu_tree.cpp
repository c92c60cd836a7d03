// The release tree: file layout, printing and the collection walk.
#include "records/rmu_tree.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "records/file_io.h"

namespace {

// Node type, component count, the gate's type word and the child count.
constexpr std::size_t MIN_NODE_SIZE = 8;

// What the rest of the tree may still announce. Children are counted when their parent names
// them, components and gate values when their node or gate does, before room is made for them.
struct TreeRoom {
  std::size_t nodes;
  std::size_t items = RMU_TREE_MAX_ITEMS;
};

std::optional<rmu_node> read_node(FieldReader& in, int depth, TreeRoom& room) {
  if (depth > RMU_TREE_MAX_DEPTH) return std::nullopt;
  rmu_node node;
  std::uint16_t comp_count = 0;
  if (!in.u16(node.node_type) || !in.u16(comp_count) || !in.holds(comp_count, COMP_WIRE_SIZE) ||
      !take_from(room.items, comp_count))
    return std::nullopt;
  node.comps.reserve(comp_count);
  for (int i = 0; i < comp_count; ++i) {
    std::optional<component> comp = in.comp();
    if (!comp) return std::nullopt;
    node.comps.push_back(*comp);
  }
  std::uint16_t child_count = 0;
  if (compat_read_gate(in, node.gate, room.items) != RMU_OK || !in.u16(child_count) ||
      !in.holds(child_count, MIN_NODE_SIZE) || !take_from(room.nodes, child_count))
    return std::nullopt;
  node.children.reserve(child_count);
  for (int i = 0; i < child_count; ++i) {
    std::optional<rmu_node> child = read_node(in, depth + 1, room);
    if (!child) return std::nullopt;
    node.children.push_back(std::move(*child));
  }
  return node;
}

bool write_u16(int fd, std::uint16_t value) {
  std::array<std::uint8_t, 2> raw{};
  bytes::put16(raw, 0, value);
  return fileio::write_full(fd, raw) == raw.size();
}

bool write_node(int fd, const rmu_node& node, int depth) {
  if (depth > RMU_TREE_MAX_DEPTH || node.comps.size() > UINT16_MAX ||
      node.children.size() > UINT16_MAX)
    return false;
  if (!write_u16(fd, node.node_type) ||
      !write_u16(fd, static_cast<std::uint16_t>(node.comps.size())))
    return false;
  for (const component& comp : node.comps)
    if (comp_write_comp(fd, comp) != static_cast<ssize_t>(COMP_WIRE_SIZE)) return false;
  if (compat_write_gate(fd, node.gate) != 0 ||
      !write_u16(fd, static_cast<std::uint16_t>(node.children.size())))
    return false;
  return std::all_of(node.children.begin(), node.children.end(),
                     [&](const rmu_node& child) { return write_node(fd, child, depth + 1); });
}

void print_node(const std::string& prefix, const rmu_node& node, int depth) {
  for (const component& comp : node.comps) comp_print_comp(prefix.c_str(), &comp);
  if (node.gate) compat_print_gate(prefix.c_str(), node.gate);
  std::printf("%s{\n", prefix.c_str());
  if (depth < RMU_TREE_MAX_DEPTH)
    for (const rmu_node& child : node.children) print_node(prefix + "  ", child, depth + 1);
  std::printf("%s}\n", prefix.c_str());
}

bool admits_any(const rmu_node& node, std::span<const component> device) {
  return std::any_of(device.begin(), device.end(), [&](const component& comp) {
    return rmu_tree_gate_comp(node.gate, comp) == GATE_PASSES;
  });
}

void collect(const rmu_node& node, std::span<const component> device, std::span<component> out,
             int& out_count, int depth) {
  // Once the list is over-full the caller refuses it; counting further changes nothing.
  if (static_cast<std::size_t>(out_count) > out.size()) return;
  for (const component& comp : node.comps) {
    if (static_cast<std::size_t>(out_count) < out.size()) out[out_count] = comp;
    ++out_count;
  }
  if (depth >= RMU_TREE_MAX_DEPTH || !admits_any(node, device)) return;
  for (const rmu_node& child : node.children) collect(child, device, out, out_count, depth + 1);
}

}  // namespace

std::optional<rmu_node> rmu_tree_read_node(int fd, std::uint64_t end) {
  FieldReader in(fd, end);
  // Every node takes at least MIN_NODE_SIZE bytes of the file, the root included.
  const std::uint64_t fitting = in.left() / MIN_NODE_SIZE;
  if (fitting == 0) return std::nullopt;
  TreeRoom room{static_cast<std::size_t>(std::min<std::uint64_t>(RMU_TREE_MAX_NODES, fitting)) - 1};
  return read_node(in, 1, room);
}

int rmu_tree_write_node(int fd, const rmu_node& node) { return write_node(fd, node, 1) ? 0 : -1; }

void rmu_tree_print_node(const char* prefix, const rmu_node& node) { print_node(prefix, node, 1); }

int rmu_tree_test_node(const rmu_node& node, std::span<const component> device,
                       std::span<component> out, int& out_count) {
  collect(node, device, out, out_count, 1);
  return 0;
}
