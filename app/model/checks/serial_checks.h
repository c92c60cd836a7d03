// The checks of the serial fields, in the order their messages appear: which field, its header,
// its rule, and the words that pass (or take an empty field's place) before the rule is asked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct SerialFieldCheck;

// Where a field check writes why it failed.
using SerialCheckReason = std::array<char, 32>;
// 0 when `text` passes; otherwise nonzero, with the reason (if the rule gives one) in `reason`.
using SerialFieldRule = int (*)(const SerialFieldCheck& check, const char* text,
                                SerialCheckReason& reason);

struct SerialFieldCheck {
  const unsigned char* row;  // the unit row that the checked field shows
  const char* header;        // the whole message for a rule that gives no reason
  SerialFieldRule rule;
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
  const char* empty_word = nullptr;  // an empty field is given this word and passes
  const char* other_word = nullptr;  // passes as well, as typed
};

extern const std::array<SerialFieldCheck, 16> serial_field_checks;

struct SerialCheckResult {
  bool passed;
  const char* replacement;  // the word the field now shows instead of its empty text, or none
};

// Judges the field text `text` by `check`; a failure appends its header and reason to `errors`.
SerialCheckResult RunSerialCheck(const SerialFieldCheck& check, const char* text,
                                 std::string& errors);
