// The network names that a Pellaro card takes: at most 32 characters, and a name written from
// "0x" on is a number, even and of at most two hexadecimal digits.
#pragma once

#include <string>

// Judges a typed name that is not empty (the empty name has the check of every radio type); a
// failure appends its header and reason to `errors`. `name` is the name's bytes. Only a lower-case
// "x" makes a number: "0X12" and " 0x1" are plain names.
bool PassesEssidChecks(const std::string& name, std::string& errors);
