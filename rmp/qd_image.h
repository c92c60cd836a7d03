// QD image files, the older firmware format: the reader that verifies a file and hands out its
// code blocks, and the erase, write and finalize commands that flash them.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

inline constexpr std::uint8_t QD_NO_FILE = 192;
inline constexpr std::uint8_t QD_NOT_OPENABLE = 193;
inline constexpr std::uint8_t QD_FORMAT_ERROR = 195;
inline constexpr std::uint8_t QD_END_OF_BLOCKS = 196;
inline constexpr std::uint8_t QD_READ_FAILED = 197;
inline constexpr std::uint8_t QD_TOTAL_MISMATCH = 4;
inline constexpr std::uint8_t QD_BOOT_SECTOR_STUB = 2;

// The longest QD image file the reader opens (2 GiB less one byte): its block positions are
// ints, so it cannot address a byte beyond. A longer file is refused with QD_FORMAT_ERROR before
// its checksum is summed; no real image comes near it.
inline constexpr std::int64_t QD_LARGEST_IMAGE_FILE = std::numeric_limits<int>::max();

inline constexpr std::size_t QD_CODE_BLOCK_SIZE = 1036;
inline constexpr int QD_LIST_TRIPLES = 5;

using qd_code_block = std::span<std::uint8_t, QD_CODE_BLOCK_SIZE>;
// id, a, b, c
using qd_id83_record = std::array<std::uint32_t, 4>;
// id, 0, a, b, c
using qd_id_record = std::array<std::uint32_t, 5>;
// id, 1, count, then five (a, b, c) triples
using qd_id_list = std::array<std::uint32_t, 3 + 3 * QD_LIST_TRIPLES>;

// Verifies the file and fills each output that is given from its entries. A file still open is
// closed first; on any nonzero status no file stays open.
std::uint8_t QUOR_OpenQDImageFile(const char* path, qd_id83_record* id83, qd_id_list* id21,
                                  qd_id_record* id5, qd_id_record* id20, qd_id_list* id3,
                                  qd_id_list* id6, qd_id_list* id4);
int QUOR_CloseQDImageFile();
// The next 1036-byte code block and the share of the code handed out so far; 196 at the end.
std::uint8_t QUOR_ReadQDImageCodeBlock(qd_code_block block, int* percent);
std::uint8_t QUOR_ReadQDBootBlock();
std::uint8_t QUOR_EraseQDBootSector();

std::uint8_t QUOR_EraseQDImage(int index, const char* password);
std::uint8_t QUOR_WriteFlashData(int index, std::span<const std::uint8_t, QD_CODE_BLOCK_SIZE> block);
std::uint8_t QUOR_FinalizeQDImage(int index);
