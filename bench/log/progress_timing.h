// Timing of the firmware update's progress lines in a message log window, and of the event
// pumping that each line is followed by, alone.
#pragma once

#include <vector>

class LogViewer;

// The seconds of each of `lines` progress lines written the way the firmware update writes
// them: Backspace 2, the percent appended with show, then the application's Flush.
std::vector<double> TimeProgressLines(LogViewer& log, int lines);
// The seconds of each of `count` Flush calls with nothing else done.
std::vector<double> TimeFlushes(int count);
// The median and the mean of the `window` values that end at the 1-based position `last`.
double MedianEndingAt(const std::vector<double>& values, int last, int window);
double MeanEndingAt(const std::vector<double>& values, int last, int window);
