// Starting this program again in one of its probe roles and measuring it from the outside.
#pragma once

#include <string>

struct StartMeasure {
  bool ok = false;
  double seconds_to_shown = 0;  // from the spawn to the probe's report
  long peak_rss_kib = 0;        // the probe's maximum resident set size
  int rows = 0;                 // the rows its device list showed
  std::string failure;
};

StartMeasure MeasureStart(const std::string& self, const std::string& role);
