// The channel and medium-reservation rules.
#include "model/vocabulary/radio_number_fields.h"

#include <array>

#include "model/checks/field_checks.h"
#include "model/checks/number_reading.h"

namespace {

constexpr std::string_view default_channel = "default";
constexpr std::string_view no_reservation = "none";

constexpr std::array<std::string_view, 1> unchecked_channels{default_channel};
constexpr std::array<std::string_view, 2> unchecked_reservations{no_reservation, ""};

}  // namespace

std::string_view ShownChannel(std::string_view value) {
  // The copy supplies the terminator that the c_str reading needs, since a string_view need not
  // end in one.
  const std::string text(value);
  // Returns a view of the caller's `value` or of the static "default", never of `text`, which dies
  // on return.
  return ReadNumber(text.c_str(), 10).value == 0 ? default_channel : value;
}

std::string_view StoredChannel(std::string_view text) {
  // "default" stores "0", which ShownChannel reads as 0 and shows as "default" again.
  return text == default_channel ? std::string_view("0") : text;
}

std::string_view StoredMediumReservation(std::string_view text) {
  return text.empty() ? no_reservation : text;
}

const RadioNumberCheck channel_check{"Error in CHANNEL INPUT :\n\t", 0, 14, unchecked_channels};
const RadioNumberCheck medium_reservation_check{"Error in MEDIUM RESERVATION :\n\t", 1, 2347,
                                                unchecked_reservations};

bool PassesRadioNumberCheck(const RadioNumberCheck& check, const char* text, std::string& errors) {
  // A listed word skips the range check: for the medium reservation, "none" and the empty text
  // pass.
  for (std::string_view word : check.unchecked)
    if (text == word) return true;
  char reason[kReasonBufferSize] = {};
  // A result of 0 means the number is within range; otherwise the reason it wrote follows the
  // header in `errors`.
  if (IsInvalidNumber(text, check.minimum, check.maximum, reason) == 0) return true;
  errors += check.header;
  errors += reason;
  return false;
}
