// The API-level upload.
#include "api_upload.h"

#include <chrono>

#include "rmp/component_upload.h"

namespace bench {

// The fields are used as they stand; TimeApiUpload announces exactly this component.
component BenchComponent() { return {SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 32, 0}; }

std::vector<mrec> BenchRecords(int count) {
  std::vector<mrec> records(static_cast<std::size_t>(count));
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    mrec& rec = records[i];
    rec.address = i * 1024;
    rec.length = 1024;
    // Byte b of record i is (b * 7 + i) mod 256, so for i = 1 and b = 40 it is 281 mod 256 = 25.
    for (std::size_t b = 0; b < rec.data.size(); ++b)
      rec.data[b] = static_cast<std::uint8_t>(b * 7 + i);
    // The checksum is taken after the data is filled, so it covers the final bytes.
    rec.checksum = mrec_sum(rec);
  }
  return records;
}

// The time covers the announcement and the finish as well as every record. The first nonzero
// status stops it with -1.
double TimeApiUpload(std::span<const mrec_wire> wires, std::uint32_t total) {
  const auto start = std::chrono::steady_clock::now();
  if (QUOR_StartComponentUpload(0, "", BenchComponent()) != 0) return -1;
  for (const mrec_wire& wire : wires)
    if (QUOR_UploadMREC(0, "", wire) != 0) return -1;
  if (QUOR_FinishComponentUpload(0, "", total) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
