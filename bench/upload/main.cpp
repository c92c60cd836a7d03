// Uploading one component of 1,000 flash records (about 1 MiB) to the peer: the announcement, the
// records and the closing total, against as many plain two-round-trip exchanges. Prints records
// per second and the ratio.
//
//   scripts/testnet -- build/release/bench/upload/bench_upload [records]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "component_upload.h"
#include "discovery.h"
#include "exchange.h"
#include "mrec.h"
#include "peer_process.h"
#include "plain_exchange.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

mrec Record(std::uint32_t i) {
  mrec rec;
  rec.address = i * 1024;
  rec.length = 1024;
  for (std::size_t b = 0; b < rec.data.size(); ++b) rec.data[b] = static_cast<std::uint8_t>(b * 7 + i);
  rec.checksum = mrec_sum(rec);
  return rec;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RequireTestNetwork();
  const int records = argc > 1 ? std::atoi(argv[1]) : 1000;
  nlohmann::json devices = nlohmann::json::array();
  devices.push_back({{"rmp_address", "10.0.0.2"}});
  testsupport::PeerProcess peer(nlohmann::json{{"devices", devices}});

  std::vector<mrec_wire> wires;
  std::uint32_t total = 0;
  for (int i = 0; i < records; ++i) {
    const mrec rec = Record(static_cast<std::uint32_t>(i));
    wires.push_back(mrec_to_wire(rec));
    total += rec.checksum;
  }

  // The baseline runs while the transport is closed: its socket would receive every broadcast of
  // the baseline and leave it queued for the upload to skip.
  quor_request request;
  request.text("").raw(wires[0]);
  double baseline = 0;
  {
    bench::PlainExchange plain(0x0A000002, 82, request.data());
    const auto start = Clock::now();
    for (int i = 0; i < records + 2; ++i)
      if (!plain.Run()) return 1;
    baseline = Seconds(start);
  }

  if (QUOR_OpenCommunication() != 0) return 1;
  QUOR_ClearScan();
  QUOR_Scan();
  if (QUOR_GetScannedCount() != 1) return 1;
  const auto start = Clock::now();
  const component image{SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 32, 0};
  if (QUOR_StartComponentUpload(0, "", image) != 0) return 1;
  for (const mrec_wire& wire : wires)
    if (QUOR_UploadMREC(0, "", wire) != 0) return 1;
  if (QUOR_FinishComponentUpload(0, "", total) != 0) return 1;
  const double upload = Seconds(start);

  std::printf("upload of %d records:          %.3f s, %.0f records/s\n", records, upload, records / upload);
  std::printf("%d plain two-round-trip runs:  %.3f s\n", records + 2, baseline);
  std::printf("ratio: %.2f (goal: at most 1.2) %s\n", upload / baseline, upload / baseline <= 1.2 ? "met" : "NOT MET");
  QUOR_CloseCommunication();
  return 0;
}
