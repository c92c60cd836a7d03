// Alternating runs and the ratio report.
#include "timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRounds = 50;

// The run's time in milliseconds, or negative when it failed.
double Milliseconds(const std::function<bool()>& run) {
  const auto start = std::chrono::steady_clock::now();
  // A failed run is not timed; -1 marks it.
  if (!run()) return -1;
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

}  // namespace

BestTimes BestOfRunsInTurn(const std::function<bool()>& reader, const std::function<bool()>& plain) {
  // Starting this high lets the first round's times replace both values.
  BestTimes best{1e300, 1e300};
  for (int round = 0; round < kRounds; ++round) {
    const double reader_ms = Milliseconds(reader);
    const double plain_ms = Milliseconds(plain);
    // Stops at the first failure and returns that round's two times, so at least one of them is
    // negative.
    if (reader_ms < 0 || plain_ms < 0) return {reader_ms, plain_ms};
    best = {std::min(best.reader, reader_ms), std::min(best.plain, plain_ms)};
  }
  return best;
}

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

bool ReportRatio(const char* what, const char* plain_what, BestTimes times, double goal) {
  if (times.reader < 0 || times.plain < 0) {
    std::fprintf(stderr, "bench_release: a run failed (%s %.3f ms, plain read %.3f ms)\n", what,
                 times.reader, times.plain);
    return false;
  }
  // For example, a reader at 12 ms against a plain loop at 10 ms gives 1.20, within a goal of 1.3.
  const double ratio = times.reader / times.plain;
  std::printf("%-38s %.3f ms\n", what, times.reader);
  std::printf("%-38s %.3f ms\n", plain_what, times.plain);
  std::printf("ratio reader / plain read: %.2f (goal: at most %.1f) %s\n", ratio, goal,
              Verdict(ratio <= goal));
  // The same comparison as the printed verdict, so the result and the printed line always agree.
  return ratio <= goal;
}
