// The firmware update's texts with values.
#include "model/firmware/firmware_texts.h"

#include <algorithm>
#include <cstdio>

namespace {

struct WriteFailure {
  std::uint8_t status;
  const char* text;
};

// QdWriteFailureText searches this in order; a status it does not hold gets kOtherWriteFailure.
constexpr WriteFailure kWriteFailures[] = {
    {2, "\nError writing image to QD: Flash Not Erased.\n"},
    {3, "\nError writing image to QD: Bad Address.\n"},
    {5, "\nError writing image to QD: Flash Too Small.\n"},
    {130, "\nError writing image to QD: Comm Timeout.\n"},
};
constexpr char kOtherWriteFailure[] = "\nError writing image to QD.\n";

// Output longer than 31 characters is cut short by snprintf; every int fits the formats used here.
std::string Formatted(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string RecordPercentText(int percent) { return Formatted("%2d", percent); }

// Removes the last two characters and appends the percent: a line ending in three blanks with
// percent 7 ends in a blank and " 7". A line shorter than two characters is replaced by the
// percent alone.
std::string RecordProgressLine(const std::string& line, int percent) {
  const std::size_t kept =
      line.size() - std::min(line.size(), static_cast<std::size_t>(kRecordPercentPlaces));
  return line.substr(0, kept) + RecordPercentText(percent);
}

std::string BlockPercentText(int percent) { return Formatted("%d percent loaded\r", percent); }

const char* QdWriteFailureText(std::uint8_t status) {
  for (const WriteFailure& failure : kWriteFailures)
    if (failure.status == status) return failure.text;
  return kOtherWriteFailure;
}
