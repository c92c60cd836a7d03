// The release tree: node layout, the depth bound, the collection walk and the printed tree.
#include <fcntl.h>
#include <unistd.h>

#include "records/rmu_tree.h"
#include "release_support.h"

namespace release_test {
namespace {

using release_fixture::ListGate;
using release_fixture::Node;
using release_fixture::VersionGate;

// Builds a list gate with COMP_ANY for kind, sub-kind and its single value. In the walk cases it
// admits the children for any nonempty device list.
gate AdmitAll() {
  gate g;
  g.type = L_GATE;
  g.kind = g.sub_kind = COMP_ANY;
  g.values = {COMP_ANY};
  return g;
}

// Builds a list gate for HW_COMP_JXT with no values. Device() reports RQN_REVB hardware, so no
// device component passes it in the walk cases.
gate AdmitNone() {
  gate g;
  g.type = L_GATE;
  g.kind = HW_COMP_JXT;
  return g;
}

rmu_node NodeOf(std::vector<component> comps, std::optional<gate> g = std::nullopt,
                std::vector<rmu_node> children = {}) {
  rmu_node node;
  node.comps = std::move(comps);
  node.gate = std::move(g);
  node.children = std::move(children);
  return node;
}

// Distinct test components that differ only in their major number.
component Numbered(std::uint16_t n) { return Software(SW_COMP_RMULIB, n, 0); }

// Writes the bytes to a temporary file and reads one node from its start. When end is given, it
// also reports the file offset where the reader stopped.
std::optional<rmu_node> ReadTree(const Bytes& bytes, off_t* end = nullptr) {
  release_fixture::TempFile temp(bytes);
  fileio::unique_fd fd(temp.OpenForReading());
  std::optional<rmu_node> tree = rmu_tree_read_node(fd.get());
  if (end != nullptr) *end = lseek(fd.get(), 0, SEEK_CUR);
  return tree;
}

// Writes the node into an empty temporary file and stores the writer's return value in status. It
// then reads back at most 64 KiB with pread from offset 0, which does not depend on where the
// write left the position.
Bytes WriteTree(const rmu_node& node, int* status) {
  release_fixture::TempFile temp({});
  fileio::unique_fd fd(::open(temp.path().c_str(), O_RDWR));
  *status = rmu_tree_write_node(fd.get(), node);
  Bytes written(1 << 16);
  written.resize(static_cast<std::size_t>(pread(fd.get(), written.data(), written.size(), 0)));
  return written;
}

// Root: node type 7, one component, a list gate and one child without a gate or components.
const Bytes kSmallTree = {
    0x00, 0x07, 0x00, 0x01,                          // node type, one component
    0x01, 0x02, 0x00, 0x00, 0x88, 0x01, 0x98, 0x00,  // SW_COMP, SW_COMP_302_MAIN, MAIN_NONE,
    0x00, 0x02, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00,  // 2.31
    0x02, 0x00, 0x10, 0x01, 0xF0, 0x00, 0x00, 0x01, 0x30, 0x01,  // L_GATE RQN_REVB, ANY, {STUF_01}
    0x00, 0x01,                                                  // one child
    0x00, 0x09, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00,              // type 9, nothing, no gate
};

// The structure that kSmallTree encodes. The root's child is a default node apart from its node
// type 9.
rmu_node SmallTree() {
  gate g;
  g.type = L_GATE;
  g.kind = HW_COMP_RQN_REVB;
  g.sub_kind = COMP_ANY;
  g.values = {HW_STUF_01};
  rmu_node root = NodeOf({Main()}, g, {rmu_node{}});
  root.node_type = 7;
  root.children[0].node_type = 9;
  return root;
}

TEST(TreeLayout, ReadsHandWrittenNodeAndStopsAfterIt) {
  Bytes file = kSmallTree;
  // A byte after the tree checks that the reader stops at the node's last byte and reads no
  // further.
  file.push_back(0x00);  // the entry count that follows a tree
  off_t end = 0;
  EXPECT_EQ(ReadTree(file, &end), SmallTree());
  EXPECT_EQ(end, static_cast<off_t>(kSmallTree.size()));
}

TEST(TreeLayout, WritesHandWrittenNode) {
  int status = -1;
  EXPECT_EQ(WriteTree(SmallTree(), &status), kSmallTree);
  EXPECT_EQ(status, 0);
}

TEST(TreeLayout, WriterAndReaderAgreeOnABuiltTree) {
  // The tree has two components, a list gate with two values, a version-gated child, and a child
  // with a third gate kind and a grandchild. Reading the encoded bytes and writing them again must
  // give the same bytes back.
  Node built{3, {Hardware(), Main()}, ListGate{COMP_ANY, COMP_ANY, {COMP_ANY, 2}}, {}};
  built.children.push_back({1, {Boot()}, VersionGate{SW_COMP_302_MAIN, COMP_ANY, 1, 5, 2, 3}, {}});
  built.children.push_back({2, {}, release_fixture::OtherGate{0x0300}, {{4, {Product()}, {}, {}}}});
  const Bytes bytes = release_fixture::EncodeNode(built);
  const std::optional<rmu_node> tree = ReadTree(bytes);
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->comp_count(), 2);
  EXPECT_EQ(tree->child_count(), 2);
  int status = -1;
  EXPECT_EQ(WriteTree(*tree, &status), bytes);
  EXPECT_EQ(status, 0);
}

TEST(TreeLayout, EveryShortTreeIsRefused) {
  // Every prefix, from zero bytes up to one byte short of the full node, is refused.
  for (std::size_t cut = 0; cut < kSmallTree.size(); ++cut)
    EXPECT_EQ(ReadTree(Bytes(kSmallTree.begin(), kSmallTree.begin() + cut)), std::nullopt) << cut;
}

TEST(TreeLayout, CountsBeyondTheFileAreRefused) {
  struct Case {
    const char* what;
    Bytes wire;
  } cases[] = {
      // 0x0100 components promised, one present.
      {"component count", {0x00, 0x00, 0x01, 0x00, 0x01, 0x02, 0x00, 0x00, 0x88, 0x01, 0x98, 0x00,
                           0x00, 0x02, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00}},
      // 0xFFFF children promised, one present.
      {"child count",
       {0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00,
        0x00}},
      {"gate value count",
       {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xF0, 0x00, 0xF0, 0x00, 0x80, 0x00, 0x00, 0x00}},
  };
  // Each wire form promises more items than follow it, and the reader refuses it rather than
  // accepting a partial node.
  for (const Case& c : cases) EXPECT_EQ(ReadTree(c.wire), std::nullopt) << c.what;
}

// A chain of levels, each with one component and a gate that admits everything.
rmu_node Chain(int levels) {
  // Levels are numbered from the top, so the root holds Numbered(levels) and the leaf holds
  // Numbered(1).
  rmu_node node = NodeOf({Numbered(static_cast<std::uint16_t>(levels))}, AdmitAll());
  if (levels > 1) node.children.push_back(Chain(levels - 1));
  return node;
}

// The fixture's counterpart of Chain, encoded by release_fixture rather than by the tree writer.
Node BuiltChain(int levels) {
  Node node{0,
            {Numbered(static_cast<std::uint16_t>(levels))},
            ListGate{COMP_ANY, COMP_ANY, {COMP_ANY}},
            {}};
  if (levels > 1) node.children.push_back(BuiltChain(levels - 1));
  return node;
}

TEST(TreeDepth, ReaderTakesSixteenLevelsAndRefusesSeventeen) {
  // A chain exactly RMU_TREE_MAX_DEPTH deep is read, and one level more is refused.
  EXPECT_TRUE(ReadTree(release_fixture::EncodeNode(BuiltChain(RMU_TREE_MAX_DEPTH))));
  EXPECT_EQ(ReadTree(release_fixture::EncodeNode(BuiltChain(RMU_TREE_MAX_DEPTH + 1))),
            std::nullopt);
}

TEST(TreeDepth, WriterRefusesWhatTheReaderWouldRefuse) {
  int status = 0;
  WriteTree(Chain(RMU_TREE_MAX_DEPTH), &status);
  EXPECT_EQ(status, 0);
  WriteTree(Chain(RMU_TREE_MAX_DEPTH + 1), &status);
  // The writer returns 0 at the depth bound and -1 one level deeper, matching the reader.
  EXPECT_EQ(status, -1);
}

TEST(TreeDepth, WalkAndPrinterStopAtTheBound) {
  // The chain is four levels past the bound. The walk still returns 0 but gathers only the first
  // RMU_TREE_MAX_DEPTH levels, one component each, and the printer opens the same number of
  // braces.
  const rmu_node deep = Chain(RMU_TREE_MAX_DEPTH + 4);
  std::vector<component> out(64);
  int count = 0;
  EXPECT_EQ(rmu_tree_test_node(deep, Device(), out, count), 0);
  EXPECT_EQ(count, RMU_TREE_MAX_DEPTH);
  const std::string printed = StdoutOf([&] { rmu_tree_print_node("", deep); });
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '{'), RMU_TREE_MAX_DEPTH);
}

// Empty nodes take 8 bytes of the file each; a root with 65,535 of them is the most a tree may
// hold, and one node more, anywhere below, is refused.
TEST(TreeSize, ReaderTakesTheNodeLimitAndRefusesOneMore) {
  Node at_limit;
  // The root plus RMU_TREE_MAX_NODES - 1 children is exactly the node limit.
  at_limit.children.resize(RMU_TREE_MAX_NODES - 1);
  EXPECT_TRUE(ReadTree(release_fixture::EncodeNode(at_limit)));
  Node beyond = at_limit;
  // The last child gets an admitting gate and one empty child of its own, so the tree holds one
  // node more than the limit.
  beyond.children.back().gate = ListGate{COMP_ANY, COMP_ANY, {COMP_ANY}};
  beyond.children.back().children.resize(1);
  EXPECT_EQ(ReadTree(release_fixture::EncodeNode(beyond)), std::nullopt);
}

// Components and gate values count together, wherever in the tree they are: a root whose gate
// and child fill the bound is read, and one component or one gate value more is refused.
TEST(TreeSize, ReaderTakesTheComponentAndValueLimitAndRefusesOneMore) {
  Node at_limit;
  // RMU_TREE_MAX_ITEMS - 2 root components, one gate value and the child's single component add up
  // to exactly RMU_TREE_MAX_ITEMS.
  at_limit.comps.resize(RMU_TREE_MAX_ITEMS - 2);
  at_limit.gate = ListGate{COMP_ANY, COMP_ANY, {COMP_ANY}};
  at_limit.children = {Node{0, {Main()}, release_fixture::NoGate{}, {}}};
  EXPECT_TRUE(ReadTree(release_fixture::EncodeNode(at_limit)));
  Node one_component_more = at_limit;
  one_component_more.children[0].comps.push_back(Boot());
  Node one_value_more = at_limit;
  std::get<ListGate>(one_value_more.gate).values.push_back(COMP_ANY);
  EXPECT_EQ(ReadTree(release_fixture::EncodeNode(one_component_more)), std::nullopt);
  EXPECT_EQ(ReadTree(release_fixture::EncodeNode(one_value_more)), std::nullopt);
}

TEST(TreeLayout, WriterRefusesMoreComponentsThanTheCountHolds) {
  fileio::unique_fd null(::open("/dev/null", O_WRONLY));
  // The component count is two bytes wide (see kSmallTree), so 65536 components cannot be written
  // and the writer returns -1. Output goes to /dev/null because only the status is checked.
  EXPECT_EQ(rmu_tree_write_node(null.get(), NodeOf(std::vector<component>(65536))), -1);
}

// Walks with room for RMU_MAX_COMP_LIST components, then trims the output to the count the walk
// reports.
std::vector<component> Walk(const rmu_node& root, const std::vector<component>& device) {
  std::vector<component> out(RMU_MAX_COMP_LIST);
  int count = 0;
  EXPECT_EQ(rmu_tree_test_node(root, device, out, count), 0);
  out.resize(static_cast<std::size_t>(count));
  return out;
}

TEST(TreeWalk, CollectsWhatTheGatesAdmit) {
  const component c1 = Numbered(1), c2 = Numbered(2), c3 = Numbered(3), c4 = Numbered(4),
                  c5 = Numbered(5), c6 = Numbered(6);
  gate main_v2;
  main_v2.type = S_GATE;
  main_v2.kind = SW_COMP_302_MAIN;
  main_v2.option = COMP_ANY;
  // A version gate admitting main firmware of major 2 with a minor up to 99. Device() reports Main
  // 2.31, which passes, while {Hardware(), Boot()} has no main firmware.
  main_v2.min_major = main_v2.max_major = 2;
  main_v2.max_minor = 99;
  struct Case {
    const char* what;
    rmu_node root;
    std::vector<component> device;
    std::vector<component> expected;
  } cases[] = {
      {"a root without a gate yields only its own",
       NodeOf({c1, c2}, std::nullopt, {NodeOf({c3}, AdmitAll())}),
       Device(),
       {c1, c2}},
      {"own components before the children's, depth first",
       NodeOf(
           {c1}, AdmitAll(),
           {NodeOf({c2}, AdmitAll(), {NodeOf({c3})}), NodeOf({c4}, std::nullopt, {NodeOf({c5})})}),
       Device(),
       {c1, c2, c3, c4}},
      {"a refusing gate skips the children, not the node",
       NodeOf({c1}, AdmitAll(), {NodeOf({c2}, AdmitNone(), {NodeOf({c3})}), NodeOf({c4})}),
       Device(),
       {c1, c2, c4}},
      {"a gate passes when any device component passes",
       NodeOf({c1}, main_v2, {NodeOf({c6})}),
       Device(),
       {c1, c6}},
      {"no device component passes",
       NodeOf({c1}, main_v2, {NodeOf({c6})}),
       {Hardware(), Boot()},
       {c1}},
      {"repeats are collected each time",
       NodeOf({c1}, AdmitAll(), {NodeOf({c1, c2}), NodeOf({c1})}),
       Device(),
       {c1, c1, c2, c1}},
      {"an empty device list collects only the root's",
       NodeOf({c1, c2}, AdmitAll(), {NodeOf({c3})}),
       {},
       {c1, c2}},
      {"nothing selected", NodeOf({}, AdmitNone(), {NodeOf({c3})}), Device(), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.root, c.device), c.expected) << c.what;
}

TEST(TreeWalk, NeverWritesPastItsOutput) {
  // The root holds RMU_MAX_COMP_LIST - 1 components and its child two more, so the walk finds
  // RMU_MAX_COMP_LIST + 1. The span covers only the first RMU_MAX_COMP_LIST slots of out.
  std::vector<component> comps(RMU_MAX_COMP_LIST - 1, Numbered(1));
  const rmu_node root = NodeOf(comps, AdmitAll(), {NodeOf({Numbered(2), Numbered(3)})});
  std::vector<component> out(RMU_MAX_COMP_LIST + 1, Numbered(99));
  int count = 0;
  rmu_tree_test_node(root, Device(), std::span(out).first(RMU_MAX_COMP_LIST), count);
  // The count includes every component found, but only Numbered(2) fits in the last slot. The
  // Numbered(99) just past the span stays untouched.
  EXPECT_EQ(count, RMU_MAX_COMP_LIST + 1);
  EXPECT_EQ(out[RMU_MAX_COMP_LIST - 1], Numbered(2));
  EXPECT_EQ(out[RMU_MAX_COMP_LIST], Numbered(99));
}

TEST(TreePrint, ComponentsGateAndIndentedChildren) {
  // Components and then the gate are printed on their own lines after the prefix. Each child
  // appears in braces, with its contents indented by two more spaces.
  const std::string printed = StdoutOf([] { rmu_tree_print_node("# ", SmallTree()); });
  EXPECT_EQ(printed,
            "# SW_COMP, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2.31\n"
            "# L_GATE, HW_COMP_RQN_REVB, COMP_ANY, 1, HW_STUF_01\n"
            "# {\n"
            "#   {\n"
            "#   }\n"
            "# }\n");
}

}  // namespace
}  // namespace release_test
