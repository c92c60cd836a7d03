// The 16-byte component descriptor: value names, comparison, wire conversion and file I/O.
// In memory a component always holds host-order values; the wire form is its 16 big-endian bytes.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// Rows of comp_value_names in table order; one list gives both the constants and the table.
#define COMP_VALUE_NAMES(X)      \
  X(HW_COMP_JXT, 0x1000)         \
  X(HW_COMP_RQN_REVB, 0x1001)    \
  X(HW_COMP_RQN_REVC, 0x1002)    \
  X(HW_LAYO_TORWEND, 0x2000)     \
  X(HW_LAYO_MORVISK, 0x2001)     \
  X(HW_LAYO_VASKEL, 0x2002)      \
  X(HW_STUF_00, 0x3000)          \
  X(HW_STUF_01, 0x3001)          \
  X(HW_STUF_02, 0x3002)          \
  X(HW_STUF_03, 0x3003)          \
  X(HW_STUF_UNSET_FLASH, 0x3007) \
  X(HW_STUF_DEPQD, 0x3008)       \
  X(PR_COMP_STATION_ADAP, 0x8000) \
  X(PR_COMP_ACCESS_POINT, 0x8001) \
  X(PR_VEND_TORWEND, 0x9000)     \
  X(PR_VEND_UNKNOWN, 0x9001)     \
  X(PR_VEND_VASKEL, 0x9002)      \
  X(PR_VEND_BRINMOR, 0x9003)     \
  X(PR_VEND_KETHRA, 0x9004)      \
  X(PR_VEND_YLD, 0x9005)         \
  X(PR_VEND_MORVISK, 0x9006)     \
  X(PR_VEND_QJ, 0x9007)          \
  X(PR_OPTN_NONE, 0xA000)        \
  X(PR_OPTN_ENCAPS, 0x0001)      \
  X(PR_OPTN_BWLIMIT, 0x0002)     \
  X(PR_OPTN_POS, 0x0004)         \
  X(PR_OPTN_HIDESERIAL, 0x0008)  \
  X(SW_COMP_302_BOOT, 0x1800)    \
  X(SW_COMP_5206_BOOT, 0x1801)   \
  X(SW_COPT_BOOT_NONE, 0x2800)   \
  X(SW_COMP_RMU_TREE, 0x8800)    \
  X(SW_COMP_302_MAIN, 0x8801)    \
  X(SW_COMP_RMU_FILE, 0x8802)    \
  X(SW_COMP_QUORINST, 0x8803)    \
  X(SW_COMP_RMULIB, 0x8804)      \
  X(SW_COMP_5206_MAIN, 0x8805)   \
  X(SW_COPT_MAIN_NONE, 0x9800)   \
  X(SW_COPT_MAIN_VASKEL, 0x9801) \
  X(COMP_ANY, 0xF000)            \
  X(COMP_UNSET, 0xFFFF)

#define COMP_DECLARE_VALUE(name, value) inline constexpr std::uint16_t name = value;
COMP_VALUE_NAMES(COMP_DECLARE_VALUE)
#undef COMP_DECLARE_VALUE

// Type words; they are not rows of the value-name table.
inline constexpr std::uint16_t HW_COMP = 0x100;
inline constexpr std::uint16_t PR_COMP = 0x101;
inline constexpr std::uint16_t SW_COMP = 0x102;

inline constexpr std::size_t COMP_WIRE_SIZE = 16;
using comp_wire = std::array<std::uint8_t, COMP_WIRE_SIZE>;

struct comp_value_name {
  std::uint16_t value;
  const char* name;  // nullptr in the terminating row
};

// 40 rows and the terminating row {0, nullptr}.
extern const comp_value_name comp_value_names[];

// Fields by offset; their meaning depends on the type (see the accessors).
struct component {
  std::uint16_t type = 0;
  std::uint16_t second_word = 0;  // carried, never interpreted
  std::uint16_t word4 = 0;        // hardware kind | product | software component
  std::uint16_t word6 = 0;        // hardware layout | vendor | software option
  std::uint16_t word8 = 0;        // hardware stuffing | product options | major version
  std::uint16_t word10 = 0;       // hardware reserved word | unnamed | minor version
  std::uint32_t word12 = 0;       // hardware serial number | two unnamed words, the first one high

  std::uint16_t hw_kind() const { return word4; }
  std::uint16_t hw_layout() const { return word6; }
  std::uint16_t hw_stuffing() const { return word8; }
  std::uint32_t hw_serial() const { return word12; }
  std::uint16_t product() const { return word4; }
  std::uint16_t vendor() const { return word6; }
  std::uint16_t options() const { return word8; }
  std::uint16_t sw_component() const { return word4; }
  std::uint16_t sw_option() const { return word6; }
  std::uint16_t major() const { return word8; }
  std::uint16_t minor() const { return word10; }

  bool operator==(const component&) const = default;
};

// The row's value, or 0 after printing "Could not find value for [name]." on standard output.
int comp_str_to_val(const char* name);
// The row's name, or nullptr after printing "Could not find string for (value)." on standard output.
const char* comp_val_to_str(int value);

// 0 when the two records name the same part, 1 when they differ.
int comp_compare_comp(const component& a, const component& b);

// Host order to the 16 wire bytes, and back.
comp_wire comp_hton_comp(const component& host);
component comp_ntoh_comp(std::span<const std::uint8_t, COMP_WIRE_SIZE> wire);

// A value's name as printed lines show it: a value without a row has printed its miss message
// and shows as its number.
struct comp_printed_name {
  explicit comp_printed_name(int value);
  char text[40];
};

// One line on standard output; a null record prints "<prefix>COMP_NULL".
void comp_print_comp(const char* prefix, const component* comp);

// Writes the 16 wire bytes; returns what write() returned.
ssize_t comp_write_comp(int fd, const component& comp);
// Reads 16 bytes; nullopt when fewer arrive.
std::optional<component> comp_read_comp(int fd);
