// Any reply, copied as a log text, a radio-type text and a component record into buffers of the
// sizes the commands use and of sizes the first byte picks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rmp/device_commands.h"
#include "rmp/reply_copies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 1437) return -1;
  const std::span<const std::uint8_t> reply(data + 1, size - 1);
  std::array<char, QUOR_LOG_SIZE> log;
  quor_copy_reply_text(reply, log);
  if (std::memchr(log.data(), 0, log.size()) == nullptr) __builtin_trap();
  std::vector<char> small(data[0] % 8);
  quor_copy_reply_string(reply, small);
  if (!small.empty() && std::memchr(small.data(), 0, small.size()) == nullptr) __builtin_trap();
  component record{SW_COMP, 0, 1, 2, 3, 4, 5};
  quor_overlay_component(reply, record);
  if (reply.size() >= COMP_WIRE_SIZE && comp_hton_comp(record) != [&] {
        comp_wire w;
        std::memcpy(w.data(), reply.data(), w.size());
        return w;
      }())
    __builtin_trap();
  return 0;
}
