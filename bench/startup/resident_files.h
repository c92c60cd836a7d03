// What a process has resident, file by file: from its memory map, the resident kibibytes of
// every mapped file (a shared-memory segment counts as the file it is mapped from), and of its
// anonymous memory together.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

using ResidentFiles = std::map<std::string, long>;  // kibibytes by path; "" for anonymous memory

ResidentFiles ReadResidentFiles(pid_t process);

// Prints, as indented lines, the files resident in `more` that `fewer` has not mapped at all,
// largest first, at most `lines` of them, and their sum.
void PrintFilesBeyond(const ResidentFiles& more, const ResidentFiles& fewer, int lines);
