// The release-file reader: opens and verifies a release file, lists the components that a device
// needs, and hands out each component's flash records with their checksums verified. Calling
// order: RMU_OpenFile, RMU_GetCompList, then RMU_SeekComp and RMU_ReadFlashData until
// RMU_END_OF_COMP for each listed component, and RMU_CloseFile.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "records/component.h"
#include "records/file_io.h"
#include "records/gate.h"
#include "records/mrec.h"
#include "records/read_ahead.h"
#include "records/rmu_comp_info.h"
#include "records/rmu_status.h"
#include "records/rmu_tree.h"

inline constexpr char RMU_MAGIC_TEXT[] = "KVQZrmufKvQzRMU2";
// Older releases and the QD image files start with this one; this reader does not read them.
inline constexpr char RMU_OLD_MAGIC_TEXT[] = "KVQZrmufKvQzRMUf";
inline constexpr std::size_t RMU_MAGIC_SIZE = 16;
inline constexpr std::size_t RMU_HEADER_SIZE = 24;  // magic, length and checksum
inline constexpr int RMU_TREE_OFFSET = 40;          // after the header and the file's component

// An open release file; any number may be open at once.
struct rmu_file {
  fileio::unique_fd fd;
  std::uint32_t length = 0;  // as the header declares it; the tree and the entries lie within
  int tree_offset = 0;       // RMU_TREE_OFFSET once the file passed every check of RMU_OpenFile
  off_t list_offset = 0;     // where the entry list starts, once RMU_GetCompList read the tree
  std::optional<std::vector<rmu_comp_info>> entries;  // read once, by the first RMU_SeekComp
  std::optional<std::size_t> selected;                // entry chosen by the last RMU_SeekComp
  std::uint64_t stream_position = 0;                  // next record of the selected stream
  RecordReadAhead read_ahead;

  int entry_count() const { return entries ? static_cast<int>(entries->size()) : 0; }
};

// The gate that a release file's own component must pass: SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE,
// version 1.0 only.
const gate& rmu_file_gate();

// Every operation below that reads the file answers RMU_FILE_DAMAGED when memory runs out: a
// crafted file is refused, never ends the program.

// RMU_OK with file holding the open file, or 2 to 12 with file empty and nothing left open;
// RMU_CANNOT_OPEN also for a path that names no regular file (a pipe, a device, a directory).
int RMU_OpenFile(const char* path, std::unique_ptr<rmu_file>& file);
// The result of closing the descriptor (0, or -1); the handle and its entries go with it.
int RMU_CloseFile(std::unique_ptr<rmu_file> file);

// Replaces list with the components to send for the device's components, in walk order; an
// empty list is a success. RMU_NO_TREE for a handle that is not open, RMU_FILE_DAMAGED for a
// damaged tree, one that runs past the declared length or one that selects more than
// RMU_MAX_COMP_LIST components (list untouched).
int RMU_GetCompList(rmu_file& file, std::span<const component> device,
                    std::vector<component>& list);

// Selects the stream of the last entry holding comp. RMU_NO_LIST before RMU_GetCompList,
// RMU_FILE_DAMAGED for a damaged entry list or one that runs past the declared length,
// RMU_COMP_NOT_FOUND. A stream that lies partly or wholly outside the file is selected all the
// same; RMU_ReadFlashData finds it cut short.
int RMU_SeekComp(rmu_file& file, const component& comp);

// Reads the selected stream's next record into rec (address, length and checksum in host
// order, data as stored) and sets percent to the share of the stream read so far.
// RMU_OK, RMU_MREC_CHECKSUM (percent already advanced), RMU_NOT_SELECTED, RMU_SHORT_MREC, or
// RMU_END_OF_COMP with percent 100 once the stream is exhausted.
int RMU_ReadFlashData(rmu_file& file, const component& comp, mrec& rec, int& percent);

// Checks the length field and the checksum over the words after the header, keeps the length,
// then positions the file after the header. RMU_OK or RMU_FILE_DAMAGED.
int rmu_validate_checksum(rmu_file& file);
