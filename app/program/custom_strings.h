// The branding file: a key line ("LIST TITLE", "COMPANY NAME", "URL", "UTILITY NAME") makes the
// line after it the new value of the text it names.
#pragma once

// Each line counts with at most this many bytes; the rest of a longer line is dropped.
inline constexpr int kCustomLineLength = 499;

// Only so much of the file is read: far above any branding file, so that a link to an endless
// device cannot hold start-up.
inline constexpr long kLargestCustomFile = 1024L * 1024;

// Applies the branding file at `path`. A file that cannot be opened, or that is not a regular
// file (a pipe would block start-up until someone writes to it), changes nothing.
void ApplyCustomStrings(const char* path);
