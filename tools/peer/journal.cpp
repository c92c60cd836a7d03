// Formatting and writing of journal lines.
#include "peer/journal.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "peer/journal_text.h"
#include "peer/request_journal.h"

namespace peer {
namespace {

// Requires `packet.header`. The data length and the two checksum results are optional and appear
// in the line only when the decoder produced them.
void AddHeader(nlohmann::json& line, const DecodedPacket& packet) {
  const FixedHeader& header = *packet.header;
  line["magic"] = PrintableText(header.magic);
  line["dst"] = header.destination;
  line["src"] = header.source;
  line["serial"] = header.serial;
  line["reserved"] = header.reserved;
  line["type"] = header.type;
  line["ext_len"] = header.extension_length;
  line["ext_hex"] = Hex(packet.extension);
  if (packet.data_length) line["data_len"] = *packet.data_length;
  if (packet.header_sum_ok) line["header_sum_ok"] = *packet.header_sum_ok;
  if (packet.data_sum_ok) line["data_sum_ok"] = *packet.data_sum_ok;
}

}  // namespace

nlohmann::json DatagramLine(double seconds, std::string_view from, const DecodedPacket& packet,
                            const Response& response) {
  nlohmann::json line = {
      {"t", seconds}, {"len", packet.bytes.size()}, {"from", from}, {"hex", Hex(packet.bytes)}};
  // A datagram without a decoded header still gets its time, length, sender and raw hex, but no
  // header fields.
  if (packet.header) AddHeader(line, packet);
  const PacketKind kind = Classify(packet);
  line["kind"] = KindName(kind);
  line["outcome"] = OutcomeName(response.outcome);
  // For a poll, the number of replies the devices produced; 0 when none answered.
  if (kind == PacketKind::poll) line["answering"] = response.replies.size();
  if (kind == PacketKind::open && !packet.extension.empty()) line["command"] = packet.extension[0];
  // The condition is that the data checksum was evaluated, not that it matched, and it relies on a
  // data packet always carrying a decoded header.
  if (kind == PacketKind::data && packet.data_sum_ok)
    line["request"] = DescribeRequest(packet.header->type, packet.data);
  return line;
}

nlohmann::json ImageLine(double seconds, const KeptImage& image,
                         const std::optional<std::filesystem::path>& path) {
  nlohmann::json line = {{"event", "image"},
                         {"t", seconds},
                         {"device", image.device},
                         {"kind", ImageKindName(image.kind)},
                         {"sequence", image.sequence},
                         {"bytes", image.bytes.size()},
                         {"pieces", image.pieces},
                         {"summed_total", image.summed_total},
                         {"received_total", image.received_total},
                         {"accepted", image.Accepted()}};
  if (image.component) line["component"] = *image.component;
  if (path) line["path"] = path->string();
  return line;
}

// O_TRUNC empties an earlier journal and O_APPEND makes each write land at the end. On failure
// `journal` keeps whatever it held before.
bool Journal::Open(const std::string& path, Journal& journal, std::string& error) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  journal.fd_ = std::move(fd);
  return true;
}

// dump() produces the whole object on one line, so the added newline ends it. The loop writes
// until every byte is out and retries on EINTR. Any other error, or a zero-byte write, sets
// failed_, so the message is printed once and every later line is dropped.
void Journal::Write(const nlohmann::json& line) {
  if (!fd_.valid() || failed_) return;
  const std::string text = line.dump() + "\n";
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd_.get(), text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::fprintf(stderr, "rmp-peer: journal: write: %s\n", std::strerror(errno));
      failed_ = true;
      return;
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace peer
