// Component records: the value-name table and its two look-ups, comparison, byte order, printing
// and reading and writing one record.
#include "records/component.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "records/byte_order.h"

// Each COMP_VALUE_NAMES entry becomes a {value, "name"} row, and the closing {0, nullptr} row is
// the sentinel that stops both look-ups below.
#define COMP_VALUE_ROW(name, value) {value, #name},
const comp_value_name comp_value_names[] = {COMP_VALUE_NAMES(COMP_VALUE_ROW){0, nullptr}};
#undef COMP_VALUE_ROW

// Linear scan up to the sentinel; a miss falls through to the sentinel's value 0, which no named
// row holds, so 0 means "not found".
int comp_str_to_val(const char* name) {
  const comp_value_name* row = comp_value_names;
  while (row->name != nullptr && std::strcmp(row->name, name) != 0) ++row;
  if (row->name == nullptr) std::printf("Could not find value for [%s].\n", name);
  return row->value;
}

// A miss stops on the sentinel and returns its nullptr name, after printing the miss message.
const char* comp_val_to_str(int value) {
  const comp_value_name* row = comp_value_names;
  while (row->name != nullptr && static_cast<int>(row->value) != value) ++row;
  if (row->name == nullptr) std::printf("Could not find string for (%d).\n", value);
  return row->name;
}

// Only the words that each type names are compared: second_word is always ignored, and word12 is
// ignored too, so two hardware records differing only in serial number still return 0. Records of
// any other type compare equal once their types match.
int comp_compare_comp(const component& a, const component& b) {
  if (a.type != b.type) return 1;
  switch (a.type) {
    case HW_COMP:
    case PR_COMP:
      return a.word4 == b.word4 && a.word6 == b.word6 && a.word8 == b.word8 ? 0 : 1;
    case SW_COMP:
      return a.word4 == b.word4 && a.word6 == b.word6 && a.word8 == b.word8 && a.word10 == b.word10
                 ? 0
                 : 1;
    default:
      return 0;
  }
}

// The hardware serial number is one 32-bit field and the other types hold two 16-bit words there;
// written big-endian, the first word high, both give the same four bytes.
comp_wire comp_hton_comp(const component& host) {
  // Six 16-bit fields and one 32-bit field make 6×2+4 = 16 bytes, exactly COMP_WIRE_SIZE, so no
  // write can fail and ok() is not checked.
  comp_wire wire{};
  bytes::Writer(wire)
      .u16(host.type)
      .u16(host.second_word)
      .u16(host.word4)
      .u16(host.word6)
      .u16(host.word8)
      .u16(host.word10)
      .u32(host.word12);
  return wire;
}

component comp_ntoh_comp(std::span<const std::uint8_t, COMP_WIRE_SIZE> wire) {
  component host;
  bytes::Reader in(wire);
  // The span's extent is the record's size, so none of these reads can fail.
  in.u16(host.type);
  in.u16(host.second_word);
  in.u16(host.word4);
  in.u16(host.word6);
  in.u16(host.word8);
  in.u16(host.word10);
  in.u32(host.word12);
  return host;
}

// A named value is copied, truncated to 39 characters if needed; an unnamed one, say 0x10, shows
// as "0x0010".
comp_printed_name::comp_printed_name(int value) {
  const char* name = comp_val_to_str(value);
  if (name != nullptr)
    std::snprintf(text, sizeof text, "%s", name);
  else
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(value));
}

void comp_print_comp(const char* prefix, const component* comp) {
  if (comp == nullptr) {
    std::printf("%sCOMP_NULL\n", prefix);
    return;
  }
  switch (comp->type) {
    case HW_COMP: {
      comp_printed_name kind(comp->hw_kind()), layout(comp->hw_layout()), stuffing(comp->hw_stuffing());
      std::printf("%sHW_COMP, %s, %s, %s, S/N %ld\n", prefix, kind.text, layout.text, stuffing.text,
                  static_cast<long>(comp->hw_serial()));
      break;
    }
    case PR_COMP: {
      comp_printed_name product(comp->product()), vendor(comp->vendor()), options(comp->options());
      std::printf("%sPR_COMP, %s, %s, %s\n", prefix, product.text, vendor.text, options.text);
      break;
    }
    case SW_COMP: {
      comp_printed_name sw(comp->sw_component()), option(comp->sw_option());
      std::printf("%sSW_COMP, %s, %s, %d.%d\n", prefix, sw.text, option.text, comp->major(),
                  comp->minor());
      break;
    }
    default:
      // This line carries no prefix, unlike the others.
      std::printf("Invalid Component Type (%d)\n", comp->type);
  }
}

ssize_t comp_write_comp(int fd, const component& comp) {
  const comp_wire wire = comp_hton_comp(comp);
  // write() may write fewer than 16 bytes; the count is passed back unchecked.
  return write(fd, wire.data(), wire.size());
}

std::optional<component> comp_read_comp(int fd) {
  comp_wire wire{};
  std::size_t got = 0;
  // Short reads are continued and EINTR is retried; end of file or an error before all 16 bytes
  // arrive gives nullopt.
  while (got < wire.size()) {
    const ssize_t n = read(fd, wire.data() + got, wire.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return comp_ntoh_comp(wire);
}
