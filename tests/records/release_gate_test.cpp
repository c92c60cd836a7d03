// Release gates: the gate test's results, the gate's file layout and its printed line.
#include <fcntl.h>
#include <unistd.h>

#include "records/gate.h"
#include "release_support.h"

namespace release_test {
namespace {

// Builds a list gate, whose kind, sub-kind and value list are compared with a component; fields a
// list gate does not use keep their defaults.
gate List(std::uint16_t kind, std::uint16_t sub_kind, std::vector<std::uint16_t> values) {
  gate g;
  g.type = L_GATE;
  g.kind = kind;
  g.sub_kind = sub_kind;
  g.values = std::move(values);
  return g;
}

// Builds a version gate admitting one kind and option between min_major.min_minor and
// max_major.max_minor. The cases show both ends are included.
gate Span(std::uint16_t kind, std::uint16_t option, std::uint16_t min_major,
          std::uint16_t min_minor, std::uint16_t max_major, std::uint16_t max_minor) {
  gate g;
  g.type = S_GATE;
  g.kind = kind;
  g.option = option;
  g.min_major = min_major;
  g.min_minor = min_minor;
  g.max_major = max_major;
  g.max_minor = max_minor;
  return g;
}

// A gate with only its type set, for types that are neither a list gate nor a version gate.
gate OfType(std::uint16_t type) {
  gate g;
  g.type = type;
  return g;
}

// The cases fix these results: 0 admits, 7 means no gate or no component, 8 a different kind, and
// 9 a different sub-kind or option. 10 means the list lacks the value, 11 a version gate on
// hardware or product, and 12 a version outside the range. The checks run in that order: a version
// gate refuses hardware before comparing its kind, and a list gate compares its kind before its
// list, even an empty one. For software the list holds major versions, for hardware the third
// field; COMP_ANY matches anything. Versions compare major first, so 1.9 lies within 1.5-2.3.
TEST(GateTest, ResultsInTheirOrder) {
  const gate any_list = List(COMP_ANY, COMP_ANY, {COMP_ANY});
  const gate main_v1 = List(SW_COMP_302_MAIN, COMP_ANY, {1});
  const gate main_v2 = List(SW_COMP_302_MAIN, COMP_ANY, {2});
  const gate one_only = Span(COMP_ANY, COMP_ANY, 1, 0, 1, 0);
  const gate wide = Span(SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 1, 5, 2, 3);
  // Type 5 is neither hardware, product nor software, and both kinds of gate admit it.
  const component other_type{5, 0, 1, 2, 3, 4, 0};
  struct Case {
    const char* what;
    std::optional<gate> g;
    std::optional<component> comp;
    int expected;
  } cases[] = {
      {"no gate", std::nullopt, Main(), 7},
      {"no component", any_list, std::nullopt, 7},
      {"any list admits hardware", any_list, Hardware(), 0},
      {"any list admits product", any_list, Product(), 0},
      {"any list admits software", any_list, Main(), 0},
      {"list kind differs", List(HW_COMP_JXT, COMP_ANY, {COMP_ANY}), Hardware(), 8},
      {"list kind checked before an empty list", List(HW_COMP_JXT, COMP_ANY, {}), Hardware(), 8},
      {"list sub-kind differs", List(COMP_ANY, PR_VEND_VASKEL, {COMP_ANY}), Product(), 9},
      {"list holds the third field", List(COMP_ANY, HW_LAYO_VASKEL, {HW_STUF_00, HW_STUF_01}),
       Hardware(), 0},
      {"list misses the third field", List(COMP_ANY, COMP_ANY, {HW_STUF_00}), Hardware(), 10},
      {"empty list", List(COMP_ANY, COMP_ANY, {}), Product(), 10},
      {"list on the major version 1", main_v1, Main(1, 7), 0},
      {"list on another major version", main_v2, Main(1, 7), 10},
      {"list with any version", List(SW_COMP_302_MAIN, COMP_ANY, {COMP_ANY}), Main(9, 9), 0},
      {"version gate on hardware", one_only, Hardware(), 11},
      {"version gate on product", one_only, Product(), 11},
      {"hardware refused before its kind", Span(HW_COMP_JXT, COMP_ANY, 0, 0, 9, 9), Hardware(), 11},
      {"1.0 in 1.0-1.0", one_only, Main(1, 0), 0},
      {"0.9 below 1.0-1.0", one_only, Main(0, 9), 12},
      {"1.1 above 1.0-1.0", one_only, Main(1, 1), 12},
      {"1.4 below 1.5-2.3", wide, Main(1, 4), 12},
      {"1.5 in 1.5-2.3", wide, Main(1, 5), 0},
      {"1.9 in 1.5-2.3", wide, Main(1, 9), 0},
      {"2.0 in 1.5-2.3", wide, Main(2, 0), 0},
      {"2.3 in 1.5-2.3", wide, Main(2, 3), 0},
      {"2.4 above 1.5-2.3", wide, Main(2, 4), 12},
      {"version gate kind differs", wide, Boot(), 8},
      {"version gate option differs", Span(SW_COMP_302_MAIN, SW_COPT_MAIN_VASKEL, 0, 0, 9, 9),
       Main(), 9},
      {"unknown gate type admits software", OfType(0x203), Main(), 0},
      {"unknown gate type admits hardware", OfType(0), Hardware(), 0},
      {"other component type passes a list gate", List(HW_COMP_JXT, 1, {}), other_type, 0},
      {"other component type passes a version gate", one_only, other_type, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rmu_tree_gate_comp(c.g, c.comp), c.expected) << c.what;
}

// One gate together with its exact file bytes, shared by the read, write and cut-short tests so
// that all three agree on one layout.
struct LayoutCase {
  const char* what;
  std::optional<gate> g;
  Bytes wire;
};

// Each gate starts with a big-endian type word: 0x0200 for a list, 0x0201 for a version gate,
// 0x0202 for no gate. A list gate adds kind, sub-kind, a 16-bit count and that many values. A
// version gate adds kind, option, minimum major and minor, then maximum major and minor. An
// unknown type is its type word alone and reads back as a gate of that type.
std::vector<LayoutCase> Layouts() {
  return {
      {"list gate",
       List(SW_COMP_302_MAIN, COMP_ANY, {1, COMP_ANY}),
       {0x02, 0x00, 0x88, 0x01, 0xF0, 0x00, 0x00, 0x02, 0x00, 0x01, 0xF0, 0x00}},
      {"empty list gate",
       List(HW_COMP_JXT, HW_LAYO_MORVISK, {}),
       {0x02, 0x00, 0x10, 0x00, 0x20, 0x01, 0x00, 0x00}},
      {"version gate",
       Span(SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE, 1, 2, 0x0304, 0x0506),
       {0x02, 0x01, 0x88, 0x02, 0x98, 0x00, 0x00, 0x01, 0x00, 0x02, 0x03, 0x04, 0x05, 0x06}},
      {"no gate", std::nullopt, {0x02, 0x02}},
      {"unknown type is its type word alone", OfType(0x0203), {0x02, 0x03}},
  };
}

TEST(GateLayout, ReadsHandWrittenBytesAndNothingMore) {
  for (const LayoutCase& c : Layouts()) {
    Bytes file = c.wire;
    // A trailing 0xEE byte that the reader must not take; the lseek check shows the position stops
    // at the gate's end.
    file.push_back(0xEE);  // the next field, which the gate must leave alone
    release_fixture::TempFile temp(file);
    fileio::unique_fd fd(temp.OpenForReading());
    // The gate starts as type 0x7777, so reading "no gate" must actively clear it to nullopt.
    std::optional<gate> read = OfType(0x7777);
    ASSERT_EQ(compat_read_gate(fd.get(), read), RMU_OK) << c.what;
    EXPECT_EQ(read, c.g) << c.what;
    EXPECT_EQ(lseek(fd.get(), 0, SEEK_CUR), static_cast<off_t>(c.wire.size())) << c.what;
  }
}

TEST(GateLayout, WritesHandWrittenBytes) {
  for (const LayoutCase& c : Layouts()) {
    release_fixture::TempFile temp({});
    fileio::unique_fd fd(::open(temp.path().c_str(), O_RDWR));
    ASSERT_EQ(compat_write_gate(fd.get(), c.g), 0) << c.what;
    // One spare byte in the buffer lets pread's count prove that nothing was written past the
    // gate.
    Bytes written(c.wire.size() + 1);
    EXPECT_EQ(pread(fd.get(), written.data(), written.size(), 0),
              static_cast<ssize_t>(c.wire.size()));
    written.resize(c.wire.size());
    EXPECT_EQ(written, c.wire) << c.what;
  }
}

TEST(GateLayout, ShortGateReadsAsDamaged) {
  for (const LayoutCase& c : Layouts())
    for (std::size_t cut = 0; cut < c.wire.size(); ++cut) {
      release_fixture::TempFile temp(Bytes(c.wire.begin(), c.wire.begin() + cut));
      fileio::unique_fd fd(temp.OpenForReading());
      std::optional<gate> read = OfType(0x7777);
      EXPECT_EQ(compat_read_gate(fd.get(), read), RMU_FILE_DAMAGED) << c.what << " cut " << cut;
      EXPECT_EQ(read, std::nullopt) << c.what << " cut " << cut;
    }
}

TEST(GateLayout, ListCountBeyondTheFileIsDamaged) {
  // A list gate that promises 0xFFFF values with only two present must be refused as damaged, not
  // accepted part-way.
  const Bytes wire{0x02, 0x00, 0xF0, 0x00, 0xF0, 0x00, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x02};
  release_fixture::TempFile temp(wire);
  fileio::unique_fd fd(temp.OpenForReading());
  std::optional<gate> read;
  EXPECT_EQ(compat_read_gate(fd.get(), read), RMU_FILE_DAMAGED);
  EXPECT_EQ(read, std::nullopt);
}

TEST(GateLayout, WriterRefusesAListBeyondItsCount) {
  fileio::unique_fd null(::open("/dev/null", O_WRONLY));
  // The count is a 16-bit field, so 65535 values is the most a list can hold; for 65536 the writer
  // returns -1.
  EXPECT_EQ(
      compat_write_gate(null.get(), List(COMP_ANY, COMP_ANY, std::vector<std::uint16_t>(65536))),
      -1);
  EXPECT_EQ(
      compat_write_gate(null.get(), List(COMP_ANY, COMP_ANY, std::vector<std::uint16_t>(65535))),
      0);
}

// Each gate prints as one line after the prefix. A list value with no name prints in hex, after a
// notice that no string was found. An unknown type prints its number in decimal (0x203 is 515)
// without the prefix.
TEST(GatePrint, OneLinePerGate) {
  struct Case {
    std::optional<gate> g;
    const char* printed;
  } cases[] = {
      {std::nullopt, "> GATE_NULL\n"},
      {List(SW_COMP_302_MAIN, COMP_ANY, {5, COMP_ANY}),
       "Could not find string for (5).\n> L_GATE, SW_COMP_302_MAIN, COMP_ANY, 2, 0x0005, "
       "COMP_ANY\n"},
      {List(HW_COMP_JXT, HW_LAYO_TORWEND, {}), "> L_GATE, HW_COMP_JXT, HW_LAYO_TORWEND, 0\n"},
      {Span(SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE, 1, 5, 2, 3),
       "> S_GATE, SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE, 1.5, 2.3\n"},
      {OfType(0x203), "Invalid Gate Type (515)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(StdoutOf([&] { compat_print_gate("> ", c.g); }), c.printed);
}

}  // namespace
}  // namespace release_test
