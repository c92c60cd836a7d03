// Builders of junk datagrams, one table row per kind.
#include "peer/junk.h"

#include <array>

#include "peer/byte_io.h"
#include "peer/codec.h"

namespace peer {
namespace {

constexpr std::size_t kShortAckSize = 27;
constexpr std::size_t kLongAckSize = 29;
constexpr std::size_t kShortDataSize = 20;
constexpr std::uint8_t kWrongType = 5;

using Bytes = std::vector<std::uint8_t>;
using Maker = Bytes (*)(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> ack);

// Takes at most `size` bytes. A shorter input comes back whole, so no maker reads past its input.
Bytes Prefix(std::span<const std::uint8_t> bytes, std::size_t size) {
  return Bytes(bytes.begin(),
               bytes.begin() + static_cast<std::ptrdiff_t>(std::min(size, bytes.size())));
}

struct JunkRow {
  JunkKind kind;
  std::string_view name;
  Maker make;
};

// The makers are captureless lambdas, so they convert to the Maker pointer type. short_ack and
// long_ack are shaped from the accepting ack; the other kinds are shaped from the reply about to
// be sent.
constexpr std::array<JunkRow, 6> kJunk = {{
    {JunkKind::short_ack, "short_ack",
     [](std::span<const std::uint8_t>, std::span<const std::uint8_t> ack) {
       return Prefix(ack, kShortAckSize);
     }},
    {JunkKind::long_ack, "long_ack",
     [](std::span<const std::uint8_t>, std::span<const std::uint8_t> ack) {
       Bytes padded(ack.begin(), ack.end());
       // Zero bytes are appended up to kLongAckSize; an ack that is already longer is cut to that
       // size.
       padded.resize(kLongAckSize, 0);
       return padded;
     }},
    {JunkKind::wrong_type, "wrong_type",
     [](std::span<const std::uint8_t> reply, std::span<const std::uint8_t>) {
       Bytes retyped(reply.begin(), reply.end());
       if (offset::type < retyped.size()) retyped[offset::type] = kWrongType;
       // The header checksum is recomputed, so the junk passes that check and a requester has to
       // reject it by its type.
       RefreshHeaderChecksum(retyped);
       return retyped;
     }},
    {JunkKind::wrong_source, "wrong_source",
     [](std::span<const std::uint8_t> reply, std::span<const std::uint8_t>) {
       Bytes moved(reply.begin(), reply.end());
       // An input too short to hold the source field is left as it is. Otherwise the source goes
       // up by one, wrapping modulo 2^32.
       if (const auto source = LoadBe32(moved, offset::source))
         StoreBe32(moved, offset::source, *source + 1);
       RefreshHeaderChecksum(moved);
       return moved;
     }},
    {JunkKind::zero_length, "zero_length",
     [](std::span<const std::uint8_t>, std::span<const std::uint8_t>) { return Bytes{}; }},
    {JunkKind::short_data, "short_data",
     [](std::span<const std::uint8_t> reply, std::span<const std::uint8_t>) {
       return Prefix(reply, kShortDataSize);
     }},
}};

// MakeJunk indexes kJunk by the enum value, so row i must hold kind i. A new JunkKind needs its
// row in the same position and a larger array.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < kJunk.size(); ++i)
    if (static_cast<std::size_t>(kJunk[i].kind) != i) return false;
  return true;
}
static_assert(InKindOrder(), "kJunk is indexed by JunkKind");

}  // namespace

// A linear search over the row names; an unknown name yields no kind.
std::optional<JunkKind> JunkKindNamed(std::string_view name) {
  for (const JunkRow& row : kJunk)
    if (row.name == name) return row.kind;
  return std::nullopt;
}

std::vector<std::uint8_t> MakeJunk(JunkKind kind, std::span<const std::uint8_t> reply,
                                   std::span<const std::uint8_t> accepting_ack) {
  return kJunk[static_cast<std::size_t>(kind)].make(reply, accepting_ack);
}

}  // namespace peer
