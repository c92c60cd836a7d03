// The texts of a firmware update that carry a value: the progress lines of both ways and the
// reason a QD code block was not written, kept as a table.
#pragma once

#include <cstdint>
#include <string>

// The percent that follows "Percent Loaded : " while a component's records go out: two places
// at least, so that removing the last two characters always takes the previous percent.
std::string RecordPercentText(int percent);
// The whole log while a QD image's code blocks go out.
std::string BlockPercentText(int percent);
// Why the device did not take a code block, by the status it answered.
const char* QdWriteFailureText(std::uint8_t status);
