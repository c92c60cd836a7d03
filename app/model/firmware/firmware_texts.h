// The texts of a firmware update that carry a value: the progress lines of both ways and the
// reason a QD code block was not written, kept as a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The percent that follows "Percent Loaded : " while a component's records go out: two places
// at least, so that removing the last two characters always takes the previous percent.
std::string RecordPercentText(int percent);
// How many last characters of the progress line each record's percent takes the place of: the
// line's first form ends in three blanks, of which the first percent takes the last two.
inline constexpr int kRecordPercentPlaces = 2;
// The progress line `line` once a record's `percent` was written over its end.
std::string RecordProgressLine(const std::string& line, int percent);
// The whole log while a QD image's code blocks go out.
std::string BlockPercentText(int percent);
// Why the device did not take a code block, by the status it answered.
const char* QdWriteFailureText(std::uint8_t status);
