// Flashing a QD image: erase, the code blocks one by one, finalize with the total of their block
// checksums. The running total belongs to that sequence, not to the file.
#include <array>

#include "records/byte_order.h"
#include "rmp/exchange.h"
#include "rmp/qd_image.h"
#include "rmp/qd_image_reader.h"

namespace {

constexpr quor_command kWriteFlashData{33, 100, 200'000, reply_rule::status_byte};
constexpr quor_command kEraseQDImage{36, 100, 1'000'000, reply_rule::status_byte};
constexpr quor_command kFinalizeQDImage{37, 100, 100'000, reply_rule::status_byte};
constexpr std::size_t kBlockChecksumAt = 1032;

std::uint32_t running_total = 0;

std::uint8_t Send(int index, const quor_command& command, const quor_request& request) {
  std::array<std::uint8_t, 100> reply;
  int n = 0;
  return quor_exchange(index, command, request, reply, n);
}

}  // namespace

std::uint8_t QUOR_EraseQDImage(int index, const char* password) {
  running_total = 0;
  quor_request request;
  request.text(password);
  return Send(index, kEraseQDImage, request);
}

std::uint8_t QUOR_WriteFlashData(int index, std::span<const std::uint8_t, QD_CODE_BLOCK_SIZE> block) {
  running_total += *bytes::get32(block, kBlockChecksumAt);
  quor_request request;
  request.raw(block);
  return Send(index, kWriteFlashData, request);
}

std::uint8_t QUOR_FinalizeQDImage(int index) {
  const std::optional<std::uint32_t> closing = qd_read_closing_total();
  if (!closing || *closing != running_total) return QD_TOTAL_MISMATCH;
  std::array<std::uint8_t, 4> word;
  bytes::put32(word, 0, running_total);
  quor_request request;
  request.raw(word);
  return Send(index, kFinalizeQDImage, request);
}
