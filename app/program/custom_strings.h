// The branding file: a key line ("LIST TITLE", "COMPANY NAME", "URL", "UTILITY NAME") makes the
// line after it the new value of the text it names.
#pragma once

// Each line counts with at most this many bytes; the rest of a longer line is dropped.
inline constexpr int kCustomLineLength = 499;

// Applies the branding file at `path`; a file that cannot be opened changes nothing.
void ApplyCustomStrings(const char* path);
