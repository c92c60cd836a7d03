// The release tree: nodes of components to send, each with an optional gate that decides whether
// its children apply. Reading, writing and printing a tree, and the walk that collects the
// components a device needs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "records/component.h"
#include "records/gate.h"

// Levels of a tree, the root counting as one. A device reports four components and each level's
// gate tests them once, so real releases nest a handful of levels (hardware, product, software);
// sixteen leaves room for any of them and keeps the recursion of a damaged file to a few frames.
// The reader refuses a deeper tree, the writer refuses to write one, and the walk and the printer
// never go below this level of a tree built in memory.
inline constexpr int RMU_TREE_MAX_DEPTH = 16;

// Nodes of a tree, the root counting as one. A release holds a node for each kind of hardware,
// product and firmware it serves, a few dozen in a large one; 65,536 is as many as one child
// count can name, and the root. It keeps the nodes of a tree read from a damaged file under
// about 7 MB, however many nodes the file's bytes could still hold (at least 8 bytes each, a
// bound too).
inline constexpr std::size_t RMU_TREE_MAX_NODES = 65'536;

// Components and gate values of a tree, all its nodes together. A release holds a few hundred at
// most: a few dozen nodes, each with a handful of components to send and of values in its gate.
// Each count of a damaged file may name 65,535 of them, and its nodes 65,536 such counts; this
// bound, as many as the nodes, keeps what they take to about 1 MiB (16 bytes a component, 2 a
// value) however the counts run and whatever the file's length, which zeros may fill. The reader
// refuses a tree that holds more before it makes room for them.
inline constexpr std::size_t RMU_TREE_MAX_ITEMS = 65'536;

// The most components that one walk hands on to be sent.
inline constexpr int RMU_MAX_COMP_LIST = 32;

struct rmu_node {
  std::uint16_t node_type = 0;  // carried, never interpreted
  std::vector<component> comps;
  std::optional<::gate> gate;
  std::vector<rmu_node> children;

  int comp_count() const { return static_cast<int>(comps.size()); }
  int child_count() const { return static_cast<int>(children.size()); }
  bool operator==(const rmu_node&) const = default;
};

// Reads one node and its children at the descriptor's position, the tree to lie before offset
// `end` (a release file's declared length); none when the file or the tree's room ends inside
// it, a count promises more than that room holds, or the tree nests too deep or holds too many
// nodes, components or gate values.
std::optional<rmu_node> rmu_tree_read_node(int fd, std::uint64_t end = UINT64_MAX);
// 0, or -1 when a write falls short or the tree does not fit the file layout.
int rmu_tree_write_node(int fd, const rmu_node& node);
// The node's components and gate, then its children indented by two blanks between braces.
void rmu_tree_print_node(const char* prefix, const rmu_node& node);

// Appends the components to send at out[out_count] and counts them; returns 0. Never writes past
// out: a tree that selects more leaves out_count above out.size(), and the caller refuses it.
int rmu_tree_test_node(const rmu_node& node, std::span<const component> device,
                       std::span<component> out, int& out_count);
