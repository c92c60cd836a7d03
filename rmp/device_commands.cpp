// The command table and the thirteen commands built on the common exchange.
#include "rmp/device_commands.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rmp/config_codec.h"
#include "rmp/reply_copies.h"

namespace {

// Each entry gives the command code, a size, a timeout in microseconds and the reply rule. The log
// reads use 1408, the size of a log text (QUOR_LOG_SIZE).
constexpr quor_command kReset{0, 100, 100'000, reply_rule::status_byte};
constexpr quor_command kReadConfig{16, 1408, 100'000, reply_rule::status_or_data};
constexpr quor_command kWriteConfig{17, 100, 100'000, reply_rule::status_byte};
constexpr quor_command kWriteConfigDefault{20, 100, 100'000, reply_rule::status_byte};
constexpr quor_command kReadEventLog{28, 1408, 200'000, reply_rule::status_or_data};
constexpr quor_command kClearEventLog{30, 100, 500'000, reply_rule::status_byte};
constexpr quor_command kGetRadioType{49, 100, 100'000, reply_rule::status_one};
constexpr quor_command kReadRoamLog{50, 1408, 200'000, reply_rule::status_or_data};
constexpr quor_command kReadForwardTable{51, 1408, 200'000, reply_rule::status_or_data};
constexpr quor_command kGetEncryptionLevel{52, 100, 100'000, reply_rule::status_one};
constexpr quor_command kGetRSSI{54, 100, 100'000, reply_rule::zero_nine};
constexpr quor_command kGetComponent{80, 200, 100'000, reply_rule::status_or_data};
// The info record's command is built per call from the caller's length, so only its code and
// timeout are fixed here.
constexpr std::uint8_t kGetDravlinInfoRecordCode = 129;
constexpr std::uint32_t kGetDravlinInfoRecordTimeout = 200'000;

using reply_buffer = std::array<std::uint8_t, QUOR_REQUEST_SIZE>;

// A command whose request is the password alone (or nothing) and whose reply is only a status.
std::uint8_t StatusCommand(int index, const quor_command& command, const char* password) {
  // A null password sends an empty request, as ClearEventLog does. Reset and the default-config
  // write turn null into "" first, so their requests still carry an empty password text.
  quor_request request;
  if (password != nullptr) request.text(password);
  reply_buffer reply;
  int n = 0;
  return quor_exchange(index, command, request, reply, n);
}

// A negative count is taken as zero; cast to size_t, it would ask first() for a huge span.
std::span<const std::uint8_t> Received(const reply_buffer& reply, int n) {
  return std::span(reply).first(static_cast<std::size_t>(std::max(n, 0)));
}

// The log reads send an empty request. On a nonzero status the text is built from no bytes at all,
// never from what a failed exchange left in the buffer.
std::uint8_t ReadLog(int index, const quor_command& command, quor_log_text text) {
  quor_request request;
  reply_buffer reply;
  int n = 0;
  const std::uint8_t status = quor_exchange(index, command, request, reply, n);
  quor_copy_reply_text(status == 0 ? Received(reply, n) : std::span<const std::uint8_t>{}, text);
  return status;
}

// A request of the password alone whose reply is data: the reply bytes on status 0, and their
// count into `length` when it is given.
std::uint8_t PasswordQuery(int index, const quor_command& command, const char* password,
                           reply_buffer& reply, std::span<const std::uint8_t>& received, int* length) {
  quor_request request;
  request.text(password);
  int n = 0;
  const std::uint8_t status = quor_exchange(index, command, request, reply, n);
  // On failure neither `length` nor `received` is touched, so callers check the status before
  // reading them.
  if (status != 0) return status;
  if (length != nullptr) *length = n;
  received = Received(reply, n);
  return status;
}

// Views the words as their bytes in memory order; 10 words give 20 bytes.
std::span<std::uint8_t> RecordBytes(std::span<std::uint16_t> record) {
  return {reinterpret_cast<std::uint8_t*>(record.data()), record.size_bytes()};
}

// The information record's first two words, those that travel in network order, are turned
// in place in the caller's record.
constexpr std::size_t kInfoRecordHeadWords = 2;

// put16 rewrites the bytes of each head word in place. A one-word record converts that word alone,
// and an empty record none.
void HeadWordsToNetworkOrder(std::span<std::uint16_t> record) {
  const std::span<std::uint8_t> raw = RecordBytes(record);
  for (std::size_t i = 0; i < std::min(kInfoRecordHeadWords, record.size()); ++i)
    bytes::put16(raw, 2 * i, record[i]);
}

// Offset 2 * i lies inside raw because i stays below the word count.
void HeadWordsToHostOrder(std::span<std::uint16_t> record) {
  const std::span<std::uint8_t> raw = RecordBytes(record);
  for (std::size_t i = 0; i < std::min(kInfoRecordHeadWords, record.size()); ++i)
    record[i] = *bytes::get16(raw, 2 * i);
}

}  // namespace

std::uint8_t QUOR_ResetQuor(int index, const char* password) {
  return StatusCommand(index, kReset, password ? password : "");
}

std::uint8_t QUOR_ReadConfig(int index, const char* password, quor_config* rows, int count) {
  // A negative count is read as no rows, so the request carries the password alone.
  const std::span<quor_config> table(rows, static_cast<std::size_t>(std::max(count, 0)));
  quor_request request;
  quor_build_read_request(request, password, table);
  reply_buffer reply;
  int n = 0;
  const std::uint8_t status = quor_exchange(index, kReadConfig, request, reply, n);
  // Values are filled only on status 0; after a failure the rows keep what they held.
  if (status == 0) quor_fill_config_values(Received(reply, n), table);
  return status;
}

std::uint8_t QUOR_WriteConfig(int index, const char* password, const quor_config* rows, int count) {
  quor_request request;
  quor_build_write_request(request, password,
                           std::span(rows, static_cast<std::size_t>(std::max(count, 0))));
  reply_buffer reply;
  int n = 0;
  return quor_exchange(index, kWriteConfig, request, reply, n);
}

std::uint8_t QUOR_WriteConfigDefault(int index, const char* password) {
  return StatusCommand(index, kWriteConfigDefault, password ? password : "");
}

std::uint8_t QUOR_ReadEventLog(int index, quor_log_text text) { return ReadLog(index, kReadEventLog, text); }
std::uint8_t QUOR_ReadRoamLog(int index, quor_log_text text) { return ReadLog(index, kReadRoamLog, text); }
std::uint8_t QUOR_ReadForwardTable(int index, quor_log_text text) {
  return ReadLog(index, kReadForwardTable, text);
}

std::uint8_t QUOR_ClearEventLog(int index) { return StatusCommand(index, kClearEventLog, nullptr); }

std::uint8_t QUOR_GetRadioType(int index, const char* password, std::span<char> text, int* length) {
  reply_buffer reply;
  std::span<const std::uint8_t> received;
  const std::uint8_t status = PasswordQuery(index, kGetRadioType, password, reply, received, length);
  // An empty text skips the copy, but `length` has already been set by then.
  if (status != 0 || text.empty()) return status;
  quor_copy_reply_string(received, text);
  return status;
}

std::uint8_t QUOR_GetEncryptionLevel(int index, const char* password, std::span<std::uint8_t> level,
                                     int* length) {
  reply_buffer reply;
  std::span<const std::uint8_t> received;
  const std::uint8_t status = PasswordQuery(index, kGetEncryptionLevel, password, reply, received, length);
  if (status != 0) return status;
  // Copies as many bytes as both hold: a 3-byte reply into a 100-byte level fills 3 bytes and
  // leaves the rest.
  std::copy_n(received.begin(), std::min(received.size(), level.size()), level.begin());
  return status;
}

std::uint8_t QUOR_GetRSSI(int index, std::uint8_t* a, std::uint8_t* b, std::uint8_t* c,
                          std::uint8_t* d, std::uint8_t* e) {
  quor_request request;
  reply_buffer reply;
  int n = 0;
  const std::uint8_t status = quor_exchange(index, kGetRSSI, request, reply, n);
  if (status != 0) return status;
  std::uint8_t* outputs[] = {a, b, c, d, e};
  // Reply bytes go to the outputs in order. With n = 3 only a, b and c are written, while d and e
  // keep their values.
  for (int i = 0; i < 5 && i < n; ++i)
    if (outputs[i] != nullptr) *outputs[i] = reply[static_cast<std::size_t>(i)];
  return status;
}

std::uint8_t QUOR_GetComponent(int index, const char* password, component& record,
                               std::uint8_t selector) {
  quor_request request;
  // The password text comes first, then the selector as one byte.
  request.text(password).byte(selector);
  reply_buffer reply;
  int n = 0;
  const std::uint8_t status = quor_exchange(index, kGetComponent, request, reply, n);
  if (status != 0) return status;
  // A short reply overwrites only the bytes it carries.
  quor_overlay_component(Received(reply, n), record);
  return status;
}

std::uint8_t QUOR_GetDravlinInfoRecord(int index, const char* password, std::span<std::uint16_t> record,
                                       int length_bytes, int* length) {
  // Only the first two words travel in network order; the others go as the caller's bytes, and
  // the device's record comes back over them the same way.
  const std::span<std::uint8_t> raw = RecordBytes(record);
  // A negative length_bytes counts as zero, and one beyond the record is cut to the record's
  // bytes: 40 with a 16-word record sends 32.
  const std::size_t size =
      std::min(static_cast<std::size_t>(std::max(length_bytes, 0)), raw.size());
  // The head words are turned before the request is built, since raw views the same memory.
  HeadWordsToNetworkOrder(record);
  quor_request request;
  request.text(password).raw(raw.first(size));
  // The reply buffer is as large as what was sent, and the command's size is that same count.
  std::vector<std::uint8_t> reply(size);
  const quor_command command{kGetDravlinInfoRecordCode, size, kGetDravlinInfoRecordTimeout,
                             reply_rule::status_or_data};
  int n = 0;
  const std::uint8_t status = quor_exchange(index, command, request, reply, n);
  if (status != 0) return status;  // the first two words stay in network order
  // A short reply overwrites only the bytes it carries, as a component reply does: the words it
  // leaves alone go back to host order unchanged.
  const std::size_t received = std::min(static_cast<std::size_t>(n), size);
  // A reply longer than what was sent cannot run past raw, because the copy stops at `size`.
  std::copy_n(reply.begin(), received, raw.begin());
  HeadWordsToHostOrder(record);
  // `length` is set only on success; after a nonzero status it keeps its value.
  if (length != nullptr) *length = n;
  return status;
}
