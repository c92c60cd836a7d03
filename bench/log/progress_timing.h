// The firmware update's texts in a message log window and the timing of its progress lines.
#pragma once

#include <vector>

class LogViewer;

// What the log holds when the records of a fourth component start: the lines of the update's
// opening checks and of the three components sent before it, as the firmware update writes them.
void WriteEarlierComponents(LogViewer& log);

// The seconds of each of `lines` progress lines written the way the firmware update writes them:
// Backspace 2, the record's percent appended with show, then the pending events dispatched. With
// `records_per_component` set, the lines are the records of an update of many components that
// small: after each component's last record its closing texts follow and the next one's opening
// texts, so that the log grows as the update goes on. Without it they are the records of one
// component, and the log keeps its length. Only from a running event loop do the dispatches lay
// out and paint what the lines changed.
std::vector<double> TimeProgressLines(LogViewer& log, int lines, int records_per_component = 0);
// The median and the mean of the `window` values that end at the 1-based position `last`.
double MedianEndingAt(const std::vector<double>& values, int last, int window);
double MeanEndingAt(const std::vector<double>& values, int last, int window);
