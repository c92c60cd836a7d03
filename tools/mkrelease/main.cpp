// mkrelease: writes a valid release file that offers the given components, each with the flash
// records of its payload file. The demo and the firmware-update tests use it to make real files.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "records/component.h"
#include "records/file_io.h"
#include "release_builder.h"

namespace {

constexpr char kUsage[] =
    "usage: mkrelease OUTPUT [COMPONENT=PAYLOAD ...]\n"
    "\n"
    "Writes the release file OUTPUT. Its tree root lists every COMPONENT without a gate, so\n"
    "every device is offered all of them, in the order given. Each component's stream holds its\n"
    "PAYLOAD file cut into flash records of 1024 data bytes, addressed from 0 (the last record\n"
    "holds the rest; an empty payload gives an empty stream).\n"
    "\n"
    "COMPONENT is TYPE,FIELD,FIELD,FIELD:\n"
    "  HW_COMP,kind,layout,stuffing\n"
    "  PR_COMP,product,vendor,options\n"
    "  SW_COMP,component,option,MAJOR.MINOR\n"
    "Each field is a value name (SW_COMP_302_MAIN) or a number (0x8801, 34817).\n"
    "\n"
    "example: mkrelease ZRB.rmu SW_COMP,SW_COMP_302_MAIN,SW_COPT_MAIN_NONE,2.31=main.bin\n";

// Each record carries at most this many payload bytes. A 2500-byte payload becomes records at
// addresses 0, 1024 and 2048, holding 1024, 1024 and 452 bytes.
constexpr std::size_t kRecordData = 1024;

// Maps the TYPE word of a COMPONENT argument to its type constant. ParseComponent matches it by
// exact, case-sensitive comparison.
struct TypeName {
  const char* name;
  std::uint16_t type;
};
constexpr TypeName kTypes[] = {{"HW_COMP", HW_COMP}, {"PR_COMP", PR_COMP}, {"SW_COMP", SW_COMP}};

// strtoul with base 0 accepts decimal, 0x hex and leading-0 octal. The whole text must be
// consumed, and the value must be at most 0xFFFF. So "0x8801" gives 34817, while "12abc" and
// "65536" are rejected.
std::optional<std::uint16_t> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (*end != '\0' || value > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Text that starts with a digit is read as a number. Anything else is looked up as a value name. A
// lookup result of 0 counts as an unknown name.
std::optional<std::uint16_t> Value(const std::string& text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') return Number(text);
  const int value = comp_str_to_val(text.c_str());
  if (value == 0) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// getline drops a trailing empty field, so it is added back here. "a,b," gives {"a","b",""} and
// "a,,b" gives {"a","","b"}, so a stray separator fails the field count instead of vanishing.
// Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The last field: MAJOR.MINOR for software, a value otherwise.
bool SetThirdField(component& comp, const std::string& text) {
  // Hardware and product components keep one value in word8.
  if (comp.type != SW_COMP) {
    const std::optional<std::uint16_t> value = Value(text);
    if (value) comp.word8 = *value;
    return value.has_value();
  }
  // Software needs exactly one dot. "2.31" sets word8 to 2 and word10 to 31. "2", "2.3.1" and "2."
  // are rejected, because "2." splits into {"2",""} and Number rejects the empty part.
  const std::vector<std::string> version = Split(text, '.');
  if (version.size() != 2) return false;
  const std::optional<std::uint16_t> major = Number(version[0]), minor = Number(version[1]);
  if (!major || !minor) return false;
  comp.word8 = *major;
  comp.word10 = *minor;
  return true;
}

// Any bad field gives nullopt, so a half-filled component is never returned. The type word must be
// one of the kTypes names, and the second and third fields go to word4 and word6.
std::optional<component> ParseComponent(const std::string& text) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 4) return std::nullopt;
  component comp;
  const TypeName* type = std::end(kTypes);
  for (const TypeName& known : kTypes)
    if (fields[0] == known.name) type = &known;
  if (type == std::end(kTypes)) return std::nullopt;
  comp.type = type->type;
  const std::optional<std::uint16_t> first = Value(fields[1]), second = Value(fields[2]);
  if (!first || !second) return std::nullopt;
  comp.word4 = *first;
  comp.word6 = *second;
  if (!SetThirdField(comp, fields[3])) return std::nullopt;
  return comp;
}

// Reads the whole file as raw bytes. An empty file gives an empty payload, which is still valid.
std::optional<release_fixture::Bytes> ReadPayload(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return release_fixture::Bytes(std::istreambuf_iterator<char>(in), {});
}

// Addresses are byte offsets into the payload, narrowed to 32 bits, and each record's third member
// is 0. An empty payload gives no records.
std::vector<release_fixture::Record> Records(const release_fixture::Bytes& payload) {
  std::vector<release_fixture::Record> records;
  for (std::size_t at = 0; at < payload.size(); at += kRecordData) {
    const std::size_t size = std::min(kRecordData, payload.size() - at);
    const auto first = payload.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = first + static_cast<std::ptrdiff_t>(size);
    records.push_back({static_cast<std::uint32_t>(at), {first, last}, 0});
  }
  return records;
}

// I/O failures exit with 1. Argument errors go through Usage and exit with 2.
int Fail(const std::string& why) {
  std::fprintf(stderr, "mkrelease: %s\n", why.c_str());
  return 1;
}

int Usage(const std::string& why) {
  std::fprintf(stderr, "mkrelease: %s\n%s", why.c_str(), kUsage);
  return 2;
}

}  // namespace

// Every argument is parsed and every payload read before OUTPUT is opened. A bad argument
// therefore leaves an existing OUTPUT as it was, since the O_TRUNC open comes last.
int main(int argc, char** argv) {
  // With only OUTPUT given, the loop adds nothing and a release without components is written.
  if (argc < 2 || std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help")
    return Usage("an output file is needed");
  release_fixture::Release release;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // The split is at the first '=', so a payload path may contain '=' but a component cannot.
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) return Usage("expected COMPONENT=PAYLOAD, got " + arg);
    const std::optional<component> comp = ParseComponent(arg.substr(0, equals));
    if (!comp) return Usage("cannot read the component in " + arg);
    const std::string payload_path = arg.substr(equals + 1);
    const std::optional<release_fixture::Bytes> payload = ReadPayload(payload_path);
    if (!payload) return Fail("cannot read " + payload_path);
    // The tree's component list and the entries are filled in the same order, which keeps the
    // command-line order.
    release.tree.comps.push_back(*comp);
    release.entries.push_back({0, *comp, Records(*payload), std::nullopt, std::nullopt});
  }

  const release_fixture::Bytes file = release_fixture::Build(release);
  // O_TRUNC replaces any existing file. Mode 0644 applies only when the file is created, less the
  // umask.
  fileio::unique_fd out(::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) return Fail(std::string("cannot create ") + argv[1]);
  // A short write and a failed close both report "cannot write". A partly written file is left in
  // place.
  if (fileio::write_full(out.get(), file) != file.size() || out.close() != 0)
    return Fail(std::string("cannot write ") + argv[1]);
  return 0;
}
