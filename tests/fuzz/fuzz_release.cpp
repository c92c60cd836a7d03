// Fuzzes the release-file reader: the input is a release file, read in the firmware update's
// calling order (open, list for a fixed device, seek and read every listed component, close), each
// step judged against the file's layout read plainly here: the open's status (magic, length,
// checksum, the file's own component against the file gate), the components the tree lists (or
// its refusal: past the declared length, too deep, too many nodes, components or gate values,
// more than 32 listed), the entry each seek selects, and every record read with its percent and
// its checksum verdict.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "records/byte_order.h"
#include "records/file_io.h"
#include "records/rmu_file.h"
#include "records/word_sum.h"

namespace {

// Hardware, product, main firmware and boot block, as a device reports them.
const component kDevice[] = {
    {HW_COMP, 0, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, 0, 42},
    {PR_COMP, 0, PR_COMP_STATION_ADAP, PR_VEND_TORWEND, PR_OPTN_NONE, 0, 0},
    {SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 31, 0},
    {SW_COMP, 0, SW_COMP_302_BOOT, SW_COPT_BOOT_NONE, 1, 0, 0},
};

constexpr std::uint16_t kAny = 0xF000;

// The file's bytes up to an end; every read says first whether they hold it.
struct Bytes {
  std::span<const std::uint8_t> all;
  std::uint64_t end;

  bool Has(std::uint64_t at, std::uint64_t size) const {
    return at <= end && size <= end - at;
  }
  std::uint16_t Half(std::uint64_t at) const {
    return static_cast<std::uint16_t>(all[at] << 8 | all[at + 1]);
  }
  std::uint32_t Word(std::uint64_t at) const {
    return std::uint32_t{Half(at)} << 16 | Half(at + 2);
  }
  component Comp(std::uint64_t at) const {
    return {Half(at), Half(at + 2), Half(at + 4), Half(at + 6), Half(at + 8), Half(at + 10),
            Word(at + 12)};
  }
};

bool Tested(const component& c) { return c.type >= 0x100 && c.type <= 0x102; }
bool Takes(std::uint16_t gate_value, std::uint16_t field) {
  return gate_value == kAny || gate_value == field;
}

// A gate as the file holds it: 0x200 a list gate (kind, sub-kind, count, values), 0x201 a version
// gate (kind, option, minimum and maximum major and minor), 0x202 none, any other type its word.
struct PlainGate {
  std::uint16_t type = 0x202;
  std::uint16_t words[6] = {};
  std::vector<std::uint16_t> values;
};

// 0 when the component passes: the first, second and third fields (words 4, 6 and 8) against a
// list gate's kind, sub-kind and values; a version gate takes software only, its component and
// option and a version (words 8 and 10) within its range.
int Verdict(const PlainGate& g, const component& c) {
  if (g.type == 0x202) return 7;
  if (!Tested(c)) return 0;
  if (g.type == 0x200) {
    if (!Takes(g.words[0], c.word4)) return 8;
    if (!Takes(g.words[1], c.word6)) return 9;
    const bool taken = std::any_of(g.values.begin(), g.values.end(),
                                   [&](std::uint16_t v) { return Takes(v, c.word8); });
    return taken ? 0 : 10;
  }
  if (g.type != 0x201) return 0;
  if (c.type != 0x102) return 11;
  if (!Takes(g.words[0], c.word4)) return 8;
  if (!Takes(g.words[1], c.word6)) return 9;
  const auto version = std::tuple(c.word8, c.word10);
  if (version < std::tuple(g.words[2], g.words[3]) || version > std::tuple(g.words[4], g.words[5]))
    return 12;
  return 0;
}

// The tree read plainly and walked at once: a node's components are listed when its parent's
// gate admitted a device component (the root's always), and only nodes that admit one have
// their children's listed.
class TreeWalk {
 public:
  explicit TreeWalk(Bytes file) : file_(file) {}

  // The list, with where the tree ended; none for a tree the reader must refuse.
  std::optional<std::vector<component>> Walk(std::uint64_t& at) {
    if (!Node(at, 1, true) || listed_.size() > 32) return std::nullopt;
    return listed_;
  }

 private:
  bool Node(std::uint64_t& at, int depth, bool listed) {
    if (depth > 16 || ++nodes_ > 65536 || !file_.Has(at, 4)) return false;
    const std::uint16_t count = file_.Half(at + 2);
    items_ += count;
    at += 4;
    if (!file_.Has(at, 16 * std::uint64_t{count})) return false;
    for (int i = 0; i < count; ++i, at += 16)
      if (listed) listed_.push_back(file_.Comp(at));
    PlainGate gate;
    if (!Gate(at, gate) || items_ > 65536 || !file_.Has(at, 2)) return false;
    const std::uint16_t children = file_.Half(at);
    at += 2;
    const bool admits = std::any_of(std::begin(kDevice), std::end(kDevice),
                                    [&](const component& c) { return Verdict(gate, c) == 0; });
    for (int i = 0; i < children; ++i)
      if (!Node(at, depth + 1, listed && admits)) return false;
    return true;
  }

  bool Gate(std::uint64_t& at, PlainGate& gate) {
    if (!file_.Has(at, 2)) return false;
    gate.type = file_.Half(at);
    at += 2;
    const int words = gate.type == 0x200 ? 3 : gate.type == 0x201 ? 6 : 0;
    if (!file_.Has(at, 2 * words)) return false;
    for (int i = 0; i < words; ++i, at += 2) gate.words[i] = file_.Half(at);
    if (gate.type != 0x200) return true;
    const std::uint16_t count = gate.words[2];
    items_ += count;
    if (!file_.Has(at, 2 * std::uint64_t{count})) return false;
    for (int i = 0; i < count; ++i, at += 2) gate.values.push_back(file_.Half(at));
    return true;
  }

  Bytes file_;
  std::size_t nodes_ = 0;
  std::size_t items_ = 0;
  std::vector<component> listed_;
};

// Magic, length L at 16 (from 24 up to the file's size), the sum of the words in [24, L) at 20,
// and the file's own component at 24 against the version gate SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE,
// 1.0 to 1.0.
int ExpectOpen(std::span<const std::uint8_t> bytes) {
  const Bytes file{bytes, bytes.size()};
  if (!file.Has(0, 16)) return 3;
  if (std::memcmp(bytes.data(), "KVQZrmufKvQzRMUf", 16) == 0) return 4;
  if (std::memcmp(bytes.data(), "KVQZrmufKvQzRMU2", 16) != 0) return 3;
  if (!file.Has(16, 8)) return 5;
  const std::uint32_t length = file.Word(16);
  if (length < 24 || length > bytes.size()) return 5;
  std::uint32_t sum = 0;
  for (std::uint64_t at = 24; at + 4 <= length; at += 4) sum += file.Word(at);
  if (sum != file.Word(20)) return 5;
  if (!file.Has(24, 16)) return 7;
  const PlainGate file_gate{0x201, {0x8802, 0x9800, 1, 0, 1, 0}, {}};
  return Verdict(file_gate, file.Comp(24));
}

// The same part: equal types, and for hardware and product components words 4, 6 and 8 equal,
// for software ones words 4, 6, 8 and 10.
bool SamePart(const component& a, const component& b) {
  if (a.type != b.type) return false;
  if (a.type == 0x100 || a.type == 0x101)
    return std::tie(a.word4, a.word6, a.word8) == std::tie(b.word4, b.word6, b.word8);
  if (a.type == 0x102)
    return std::tie(a.word4, a.word6, a.word8, a.word10) ==
           std::tie(b.word4, b.word6, b.word8, b.word10);
  return true;
}

// The records of the stream at `offset`, `length` bytes long; they may lie beyond L, up to the
// file's end. Each: address, length, 1024 data bytes, and a checksum of address, length and the
// 256 data words.
void CheckStream(rmu_file& handle, const component& comp, std::span<const std::uint8_t> bytes,
                 std::uint32_t offset, std::uint32_t length) {
  const Bytes file{bytes, bytes.size()};
  for (std::uint64_t at = offset;; at += MREC_SIZE) {
    mrec rec;
    int percent = -1;
    const int status = RMU_ReadFlashData(handle, comp, rec, percent);
    const std::uint64_t consumed = at - offset;
    if (consumed >= length) {
      if (status != RMU_END_OF_COMP || percent != 100) __builtin_trap();
      return;
    }
    if (!file.Has(at, MREC_SIZE)) {
      if (status != RMU_SHORT_MREC) __builtin_trap();
      return;
    }
    std::uint32_t sum = file.Word(at) + file.Word(at + 4);
    for (std::uint64_t word = at + 8; word < at + 8 + MREC_DATA_SIZE; word += 4)
      sum += file.Word(word);
    const int verdict = sum == file.Word(at + 1032) ? RMU_OK : RMU_MREC_CHECKSUM;
    const auto share = static_cast<int>(std::min<std::uint64_t>(
        (consumed + MREC_SIZE) * 100 / length, 100));
    if (status != verdict || percent != share || rec.address != file.Word(at) ||
        rec.length != file.Word(at + 4) || rec.checksum != file.Word(at + 1032) ||
        std::memcmp(rec.data.data(), bytes.data() + at + 8, MREC_DATA_SIZE) != 0)
      __builtin_trap();
    if (status != RMU_OK) return;
  }
}

// The entry list after the tree, within L: a count, then 28 bytes each (entry word, zero word,
// component, offset, length); the last entry holding the component is selected.
void CheckComponent(rmu_file& handle, const component& comp, std::span<const std::uint8_t> bytes,
                    std::uint32_t declared, std::uint64_t list_at) {
  const Bytes listed{bytes, declared};
  const int status = RMU_SeekComp(handle, comp);
  if (!listed.Has(list_at, 2) || !listed.Has(list_at + 2, 28 * std::uint64_t{listed.Half(list_at)})) {
    if (status != RMU_FILE_DAMAGED) __builtin_trap();
    return;
  }
  std::optional<std::uint64_t> selected;
  for (std::uint64_t at = list_at + 2; at < list_at + 2 + 28 * std::uint64_t{listed.Half(list_at)};
       at += 28)
    if (SamePart(listed.Comp(at + 4), comp)) selected = at;
  if (status != (selected ? RMU_OK : RMU_COMP_NOT_FOUND)) __builtin_trap();
  if (selected)
    CheckStream(handle, comp, bytes, listed.Word(*selected + 20), listed.Word(*selected + 24));
}

void RunCallingOrder(bytes::In release) {
  // The reader opens files by path; an anonymous memory file gives the input one.
  fileio::unique_fd memory(memfd_create("release", MFD_CLOEXEC));
  if (!memory.valid() || fileio::write_full(memory.get(), release) != release.size()) return;
  const std::string path = "/proc/self/fd/" + std::to_string(memory.get());

  std::unique_ptr<rmu_file> file;
  const int opened = RMU_OpenFile(path.c_str(), file);
  if (opened != ExpectOpen(release) || (opened == RMU_OK) != (file != nullptr)) __builtin_trap();
  if (opened != RMU_OK) return;
  const std::uint32_t declared = Bytes{release, release.size()}.Word(16);
  std::uint64_t list_at = RMU_TREE_OFFSET;
  TreeWalk walk(Bytes{release, declared});
  const std::optional<std::vector<component>> expected = walk.Walk(list_at);
  std::vector<component> list;
  const int listed = RMU_GetCompList(*file, kDevice, list);
  if (listed != (expected ? RMU_OK : RMU_FILE_DAMAGED) || (expected && list != *expected))
    __builtin_trap();
  if (listed == RMU_OK)
    for (const component& comp : list) CheckComponent(*file, comp, release, declared, list_at);
  RMU_CloseFile(std::move(file));
}

// The input with a length field and checksum that match it, so that mutations of the tree, the
// entries and the records get past the header instead of ending at the checksum.
std::vector<std::uint8_t> WithHeaderFixed(bytes::In input) {
  std::vector<std::uint8_t> fixed(input.begin(), input.end());
  const bytes::Out out(fixed);
  bytes::put32(out, 16, static_cast<std::uint32_t>(fixed.size()));
  bytes::put32(out, 20, be_word_sum(out.subspan(RMU_HEADER_SIZE)));
  return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bytes::In input(data, size);
  RunCallingOrder(input);
  if (size >= RMU_HEADER_SIZE) RunCallingOrder(WithHeaderFixed(input));
  return 0;
}
