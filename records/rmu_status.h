// Status codes of the release-file reader. The gate-test results 7 to 12 are statuses of
// RMU_OpenFile as well: they tell why the file's own component failed the file gate.
#pragma once

inline constexpr int RMU_OK = 0;
inline constexpr int RMU_CANNOT_OPEN = 2;
inline constexpr int RMU_BAD_MAGIC = 3;
inline constexpr int RMU_OLD_MAGIC = 4;
// The checksum or the length field is wrong. The tree and entry-list readers use it too, for a
// file whose tree or entry list ends before its fields do or runs past the declared length, nests
// deeper than RMU_TREE_MAX_DEPTH, holds more than RMU_TREE_MAX_NODES nodes or RMU_TREE_MAX_ITEMS
// components and gate values, or selects more components than a list holds: the file does not
// hold what it claims, and callers treat every nonzero status alike. So is a file whose reading
// ran out of memory.
inline constexpr int RMU_FILE_DAMAGED = 5;
inline constexpr int RMU_MREC_CHECKSUM = 6;

inline constexpr int GATE_PASSES = 0;
inline constexpr int GATE_ABSENT = 7;             // no gate or no component
inline constexpr int GATE_KIND_REJECTED = 8;      // first field
inline constexpr int GATE_SUB_KIND_REJECTED = 9;  // second field: sub-kind or option
inline constexpr int GATE_NO_VALUE_ACCEPTS = 10;  // third field against the list
inline constexpr int GATE_NOT_SOFTWARE = 11;      // version gate on a hardware or product record
inline constexpr int GATE_VERSION_OUTSIDE = 12;

inline constexpr int RMU_NO_TREE = 13;
inline constexpr int RMU_NO_LIST = 14;
inline constexpr int RMU_COMP_NOT_FOUND = 15;
inline constexpr int RMU_NOT_SELECTED = 16;
inline constexpr int RMU_SHORT_MREC = 17;
inline constexpr int RMU_END_OF_COMP = 18;
