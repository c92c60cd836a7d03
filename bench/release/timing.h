// Timing a reader against its plain read loop: runs in turn, the best of each, the ratio judged.
#pragma once

#include <functional>

// Best times in milliseconds; negative when a run failed.
struct BestTimes {
  double reader;
  double plain;
};

// One run of the reader, then one of the plain loop, kRounds times over: both meet the same
// moments of a shared machine, and the best of each is the run least disturbed by other work.
BestTimes BestOfRunsInTurn(const std::function<bool()>& reader, const std::function<bool()>& plain);

const char* Verdict(bool met);

// Prints both times and their ratio against the goal; whether it is met (false when a run failed).
bool ReportRatio(const char* what, const char* plain_what, BestTimes times, double goal);
