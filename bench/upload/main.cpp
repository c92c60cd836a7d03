// Uploading one component to the peer, of 1,000 flash records (about 1 MiB) and of 16,384 (a
// 16 MiB component), or of the counts given: the announcement, the distinct records and the
// closing total, as the firmware update sends them, against the same upload made with plain
// sockets and packets built in advance, in the same run. The peer takes both uploads and
// checks both, so both do the same work on its side; each must end with the device accepting
// its total. Each side five times, in turn and each going first in every other round, the
// median of each counting. Goal: the product within 1.2 times the plain upload.
//
//   scripts/testnet -- build/release/bench/upload/bench_upload [records ...]
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "alternating_rounds.h"
#include "api_upload.h"
#include "median.h"
#include "one_device.h"
#include "peer_process.h"
#include "plain_exchange.h"
#include "records/mrec.h"
#include "rmp/discovery.h"
#include "rmp/exchange.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kDevice = 0x0A000002;  // 10.0.0.2
constexpr double kGoal = 1.2;
// The machine may be busy with other work: each side runs this many times, in turn.
constexpr int kRounds = 5;
const int default_uploads[] = {1'000, 16'384};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One component's records and the closing total that the device expects after them. A device
// sums the records of a whole update, over all its components, and every upload here is one
// more component of one update: its total carries the records of every upload before it too.
struct Component {
  std::vector<mrec_wire> records;
  std::uint32_t total = 0;
};

Component NextComponent(int records, std::uint32_t& update_total) {
  Component made;
  for (const mrec& rec : bench::BenchRecords(records)) {
    made.records.push_back(mrec_to_wire(rec));
    update_total += rec.checksum;
  }
  made.total = update_total;
  return made;
}

// The upload's commands as plain packets: the announcement, each record, the total, with the
// request data the product sends for them (an empty password first).
std::vector<bench::PlainCommand> PlainUpload(const Component& upload) {
  std::vector<bench::PlainCommand> commands;
  std::uint32_t serial = 0;
  const auto add = [&](std::uint8_t command, std::span<const std::uint8_t> data) {
    quor_request request;
    request.text("").raw(data);
    commands.emplace_back(kDevice, command, request.data(), serial);
    serial += 2;
  };
  add(81, comp_hton_comp(bench::BenchComponent()));
  for (const mrec_wire& wire : upload.records) add(82, wire);
  std::array<std::uint8_t, 4> total;
  bytes::put32(total, 0, upload.total);
  add(83, total);
  return commands;
}

// Seconds of the plain upload, or a negative value when a command went unanswered or the device
// did not accept the total.
double TimePlainUpload(const Component& upload) {
  const std::vector<bench::PlainCommand> commands = PlainUpload(upload);
  bench::PlainExchange plain;
  const auto start = Clock::now();
  for (const bench::PlainCommand& command : commands)
    if (!plain.Run(command)) return -1;
  const double seconds = Seconds(start);
  // The total's reply is one status byte, 0 when the device accepted every record and the total.
  const std::span<const std::uint8_t> reply = plain.LastReply();
  return reply.size() > RMP_DATA_OFFSET && reply[RMP_DATA_OFFSET] == 0 ? seconds : -1;
}

// The seconds of the product's upload, with its transport open only meanwhile, or a negative
// value when it failed (the device refusing the total included).
double TimeProductUpload(const Component& upload) {
  const double seconds = bench::OpenTransportAndListOneDevice()
                             ? bench::TimeApiUpload(upload.records, upload.total)
                             : -1;
  QUOR_CloseCommunication();
  return seconds;
}

// Prints one size's figures; whether its goal was met.
bool MeasureUpload(int records, std::uint32_t& update_total) {
  // Each side's component is made just before it is sent: the device expects the totals in the
  // order the uploads reach it. The plain upload runs while the product's transport is closed:
  // the product's socket would receive every broadcast of it and leave them queued for the
  // product's upload to skip.
  const std::optional<bench::AlternatedTimes> times = bench::AlternateRounds(
      kRounds, [&] { return TimeProductUpload(NextComponent(records, update_total)); },
      [&] { return TimePlainUpload(NextComponent(records, update_total)); });
  if (!times) {
    std::fprintf(stderr, "an upload of %d records failed or its total was refused\n", records);
    return false;
  }
  const double product = bench::Median(times->first), plain = bench::Median(times->second);
  const double ratio = product / plain;
  const bool met = ratio <= kGoal;
  std::printf("upload of %d records (%.1f MiB): announcement, records and total; median of %d "
              "rounds, each side first in turn\n",
              records, records * MREC_DATA_SIZE / 1048576.0, kRounds);
  std::printf("  product:        %.3f s, %.0f records/s\n", product, records / product);
  std::printf("  plain sockets:  %.3f s, %.0f records/s\n", plain, records / plain);
  std::printf("  every upload's total accepted by the device\n");
  std::printf("  ratio product / plain: %.2f (goal: at most %.1f) %s\n", ratio, kGoal,
              met ? "met" : "NOT MET");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RequireTestNetwork();
  std::vector<int> uploads;
  for (int i = 1; i < argc; ++i) uploads.push_back(std::atoi(argv[i]));
  if (uploads.empty()) uploads.assign(std::begin(default_uploads), std::end(default_uploads));
  // Without the journal, which would hold every record twice over in hexadecimal, the peer
  // keeps no image either: both sides are checked by the device's answer to their totals.
  const testsupport::PeerProcess peer(
      nlohmann::json{{"devices", nlohmann::json::array({{{"rmp_address", "10.0.0.2"}}})}},
      {.journal = false});
  std::uint32_t update_total = 0;
  bool met = true;
  for (const int records : uploads) met = MeasureUpload(records, update_total) && met;
  return met ? 0 : 1;
}
