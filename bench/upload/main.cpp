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

#include "api_upload.h"
#include "discovery.h"
#include "exchange.h"
#include "mrec.h"
#include "one_device.h"
#include "peer_process.h"
#include "plain_exchange.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
  bench::RequireTestNetwork();
  const int records = argc > 1 ? std::atoi(argv[1]) : 1000;
  nlohmann::json devices = nlohmann::json::array();
  devices.push_back({{"rmp_address", "10.0.0.2"}});
  testsupport::PeerProcess peer(nlohmann::json{{"devices", devices}});

  std::vector<mrec_wire> wires;
  std::uint32_t total = 0;
  for (const mrec& rec : bench::BenchRecords(records)) {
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

  if (!bench::OpenTransportAndListOneDevice()) return 1;
  const double upload = bench::TimeApiUpload(wires, total);
  if (upload < 0) return 1;

  std::printf("upload of %d records:          %.3f s, %.0f records/s\n", records, upload, records / upload);
  std::printf("%d plain two-round-trip runs:  %.3f s\n", records + 2, baseline);
  std::printf("ratio: %.2f (goal: at most 1.2) %s\n", upload / baseline, upload / baseline <= 1.2 ? "met" : "NOT MET");
  QUOR_CloseCommunication();
  return 0;
}
