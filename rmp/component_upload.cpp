// The three component-upload commands. The announcement waits up to 7 s per try: the device may
// be preparing its flash before it answers.
#include "rmp/component_upload.h"

#include <array>

#include "rmp/exchange.h"

namespace {

// The command table's fields, in order, are the command code, a size, a timeout in microseconds
// and the rule for reading the reply. The flash records wait 500,000 µs each and the closing total
// 100,000 µs.
constexpr quor_command kStartComponentUpload{81, 100, 7'000'000, reply_rule::status_or_data};
constexpr quor_command kUploadMREC{82, 100, 500'000, reply_rule::status_or_data};
constexpr quor_command kFinishComponentUpload{83, 100, 100'000, reply_rule::status_or_data};

// Every upload command is judged by its status alone. The reply bytes land in a local buffer and
// are dropped, as is their count n.
std::uint8_t Send(int index, const quor_command& command, const quor_request& request) {
  std::array<std::uint8_t, 100> reply;
  int n = 0;
  return quor_exchange(index, command, request, reply, n);
}

}  // namespace

std::uint8_t QUOR_StartComponentUpload(int index, const char* password, const component& record) {
  quor_request request;
  // The password goes as text, followed by the component record as comp_hton_comp turns it.
  request.text(password).raw(comp_hton_comp(record));
  return Send(index, kStartComponentUpload, request);
}

std::uint8_t QUOR_UploadMREC(int index, const char* password,
                             std::span<const std::uint8_t, MREC_SIZE> record) {
  quor_request request;
  request.text(password).raw(record);
  return Send(index, kUploadMREC, request);
}

std::uint8_t QUOR_FinishComponentUpload(int index, const char* password, std::uint32_t total) {
  std::array<std::uint8_t, 4> word;
  // The total goes after the password as four bytes laid out by put32.
  bytes::put32(word, 0, total);
  quor_request request;
  request.text(password).raw(word);
  return Send(index, kFinishComponentUpload, request);
}
