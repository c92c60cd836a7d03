// The baseline of the reader benchmarks: a file read into one buffer with plain reads, doing only
// the arithmetic the reader cannot avoid.
#pragma once

// The file read whole `summed` times with its big-endian words summed, then `unsummed` times
// more; whether every pass reached the end.
bool PlainReads(const char* path, int summed, int unsummed);
