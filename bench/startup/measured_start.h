// One program started and measured from the outside: spawned in a given working directory, its
// window watched on the display until it is mapped and drawn, what it has resident then read from
// its memory map, and, once it has been ended, its peak memory from the kernel's account.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "resident_files.h"

class ScreenWatch;

struct StartMeasure {
  double seconds_to_mapped = 0;  // from the spawn
  double seconds_to_drawn = 0;
  long peak_rss_kib = 0;  // the maximum resident set size of its life
  ResidentFiles resident;  // once it had drawn its window and the screen was quiet
};

// Starts `program` with no arguments in `directory` and measures it until its window titled
// `title` has been drawn, then ends it. Nullopt, with the reason on standard error, when it did
// not show that window within a minute.
std::optional<StartMeasure> MeasureStart(ScreenWatch& screen, const std::string& program,
                                         const std::string& title,
                                         const std::filesystem::path& directory);
