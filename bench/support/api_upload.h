// The API-level component upload that the upload benchmarks measure, and the records they send:
// the announcement, every record as it is, and the total of their checksums, to device 0.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "records/component.h"
#include "records/mrec.h"

namespace bench {

// The component that the records belong to.
component BenchComponent();
// `count` flash records of 1024 data bytes each, record i at address i * 1024.
std::vector<mrec> BenchRecords(int count);
// The seconds that announcing BenchComponent, sending `wires` and finishing with `total` took,
// or a negative value when the device refused one of them.
double TimeApiUpload(std::span<const mrec_wire> wires, std::uint32_t total);

}  // namespace bench
