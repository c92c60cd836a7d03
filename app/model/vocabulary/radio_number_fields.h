// The number fields of the radio pages, the channel and the medium reservation: what a stored
// value shows, what a typed text stores, and the check of each.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A channel that reads as 0 (as atoi reads it: "0", the empty value, any text that starts with
// no digit) is shown as "default", and "default" stores "0"; any other text stays as it is.
std::string_view ShownChannel(std::string_view value);
std::string_view StoredChannel(std::string_view text);

// An empty field stores "none"; any other text stays as it is.
std::string_view StoredMediumReservation(std::string_view text);

// A field whose text is a decimal number within a range, unless it is one of the words.
struct RadioNumberCheck {
  const char* header;
  std::int32_t minimum;
  std::int32_t maximum;
  std::span<const std::string_view> unchecked;
};

extern const RadioNumberCheck channel_check;             // 0 to 14, "default" unchecked
extern const RadioNumberCheck medium_reservation_check;  // 1 to 2347, "none" and "" unchecked

// Judges `text` (NUL-terminated); a failure appends its header and reason to `errors`.
bool PassesRadioNumberCheck(const RadioNumberCheck& check, const char* text, std::string& errors);
