// Formatting and writing of journal lines.
#include "peer/journal.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace peer {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * bytes.size());
  for (std::uint8_t byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xF]);
  }
  return text;
}

// The magic as text; bytes that are not printable ASCII are written \xNN so the line stays JSON.
std::string MagicText(const std::array<std::uint8_t, 4>& magic) {
  std::string text;
  for (std::uint8_t byte : magic) {
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text.push_back(static_cast<char>(byte));
    } else {
      text += "\\x" + Hex(std::span(&byte, 1));
    }
  }
  return text;
}

void AddHeader(nlohmann::json& line, const DecodedPacket& packet) {
  const FixedHeader& header = *packet.header;
  line["magic"] = MagicText(header.magic);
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
  if (packet.header) AddHeader(line, packet);
  const PacketKind kind = Classify(packet);
  line["kind"] = KindName(kind);
  line["outcome"] = OutcomeName(response.outcome);
  if (kind == PacketKind::poll) line["answering"] = response.replies.size();
  return line;
}

bool Journal::Open(const std::string& path, Journal& journal, std::string& error) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  journal.fd_ = std::move(fd);
  return true;
}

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
