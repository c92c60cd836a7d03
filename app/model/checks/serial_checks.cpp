// The sixteen serial field checks and the one way they are run.
#include "model/checks/serial_checks.h"

#include <cstring>

#include "model/checks/field_checks.h"
#include "model/checks/number_reading.h"
#include "model/rows/unit_row_indexes.h"

namespace {

// The largest signed 32-bit value, the top that ReadNumber can return.
constexpr std::int32_t kLargestAddress = 2147483647;
constexpr std::int32_t kLargestCount = 65000;
constexpr std::int32_t kLargestPort = 65535;

// A rate is read from the start of the text; whatever follows the digits does not count.
int BaudRule(const SerialFieldCheck& check, const char* text, SerialCheckReason&) {
  // Trailing text is ignored, so "9600 baud" reads 9600 and passes between 112 and 115200; a text
  // with no digits reads 0 and fails.
  const std::int32_t rate = ReadNumber(text, 10).value;
  // This rule writes no reason, so the header alone becomes the message.
  return rate < check.minimum || rate > check.maximum;
}

int NumberRule(const SerialFieldCheck& check, const char* text, SerialCheckReason& reason) {
  return IsInvalidNumber(text, check.minimum, check.maximum, reason);
}

int IpRule(const SerialFieldCheck&, const char* text, SerialCheckReason& reason) {
  return IsValidIp(text, reason);
}

// `empty_word` both passes when typed exactly and fills an empty field; `other_word` only passes
// when typed.
SerialFieldCheck Number(const unsigned char* row, const char* header, std::int32_t minimum,
                        std::int32_t maximum, const char* empty_word = nullptr,
                        const char* other_word = nullptr) {
  return {row, header, NumberRule, minimum, maximum, empty_word, other_word};
}

// No minimum or maximum: IsValidIp judges the text alone.
SerialFieldCheck Ip(const unsigned char* row, const char* header) { return {row, header, IpRule}; }

// A null word matches nothing, so a check without that word never passes early by it.
bool IsWord(const char* text, const char* word) { return word && std::strcmp(text, word) == 0; }

}  // namespace

// INPUT TIMEOUT allows 65536, one above the largest port. BAUD is the one check with its own rule
// and a header that is the whole message.
const std::array<SerialFieldCheck, 16> serial_field_checks{{
    {&BAUD_VAL, "Error in BAUD rate : out of range\n", BaudRule, 112, 115200},
    Number(&RMP_SRC_VAL, "Error in RMP SOURCE ADDRESS :\n\t", 0, kLargestAddress, "default"),
    Number(&RMP_SRCFLT_VAL, "Error in RMP SOURCE FILTER :\n\t", 0, kLargestAddress, "none"),
    Number(&RMP_DST_VAL, "Error in RMP DESTINATION ADDRESS :\n\t", 0, kLargestAddress, "dynamic",
           "broadcast"),
    Number(&RMP_TRY_VAL, "Error in RMP TRY COUNT :\n\t", 1, kLargestCount, "infinite"),
    Number(&RMP_RETRY_VAL, "Error in RMP RETRY INTERVAL :\n\t", 1, kLargestCount),
    Number(&TCP2_PORT_VAL, "Error in LISTEN PORT NUMBER :\n\t", 1, kLargestPort),
    Ip(&TCP3_IP_VAL, "Error in CONNECT IP ADDRESS : \n\t"),
    Number(&TCP3_PORT_VAL, "Error in CONNECT PORT NUMBER :\n\t", 1, kLargestPort),
    Number(&TCP1A_PORT_VAL, "Error in PASSTHROUGH2 LISTEN PORT NUMBER :\n\t", 1, kLargestPort),
    Ip(&TCP1B_IP_VAL, "Error in PASSTHROUGH2 CONNECT IP ADDRESS : \n\t"),
    Number(&TCP1B_PORT_VAL, "Error in PASSTHROUGH2 CONNECT PORT NUMBER :\n\t", 1, kLargestPort),
    Ip(&TELNET_IP_VAL, "Error in TELNET CONNECT IP ADDRESS : \n\t"),
    Number(&TELNET_PORT_VAL, "Error in TELNET CONNECT PORT NUMBER :\n\t", 1, kLargestPort),
    Number(&LINE_LENGTH_VAL, "Error in LINE LENGTH :\n\t", 1, 1408),
    Number(&INPUT_TIMEOUT_VAL, "Error in INPUT TIMEOUT :\n\t", 1, 65536),
}};

SerialCheckResult RunSerialCheck(const SerialFieldCheck& check, const char* text,
                                 std::string& errors) {
  // Only a check with an empty word takes this path: an empty RMP TRY COUNT passes and becomes
  // "infinite". Without such a word the empty text goes to the rule, where IsInvalidNumber reads
  // it as 0, so an empty RMP RETRY INTERVAL fails as out of range.
  if (check.empty_word && *text == '\0') return {true, check.empty_word};
  // Exact, case-sensitive matches: "broadcast" passes RMP DESTINATION ADDRESS as typed, while
  // "Broadcast" goes on to the rule and fails with an invalid character.
  if (IsWord(text, check.empty_word) || IsWord(text, check.other_word)) return {true, nullptr};
  // Zeroed, so that a rule giving no reason appends an empty text after the header.
  SerialCheckReason reason{};
  if (check.rule(check, text, reason) == 0) return {true, nullptr};
  errors += check.header;
  // Header then reason, e.g. "Error in LISTEN PORT NUMBER :\n\t" followed by "out of range \n".
  errors += reason.data();
  return {false, nullptr};
}
