// The figure every benchmark reports of its repeated measurements.
#pragma once

#include <vector>

namespace bench {

// The middle value; of an even count, the upper of the two middle ones. `values` is not empty.
double Median(std::vector<double> values);

}  // namespace bench
