// Requests with other addresses, serials or data than the written-out samples, laid out field by
// field with their own checksum loops (tied to the samples by a test of their own).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "wire_samples.h"

namespace samples {

// Defaults give a request from the host to destination 0, with serial 0, type 0, no extension and
// an empty, checksummed data part.
struct RequestFields {
  std::uint32_t destination = 0;
  std::uint32_t source = kHost;
  std::uint32_t serial = 0;
  std::uint8_t type = 0;
  Bytes extension;
  bool data_checksum = true;
  Bytes data;
  std::optional<std::uint16_t> declared_length;  // the data's size when empty
  std::size_t padded_size = 0;                   // zero bytes appended up to this size
};

// Writes the low `width` bytes of `value`, most significant first; for example 0x1234 with width 2
// gives 0x12, 0x34. Any higher bits are dropped.
inline void PutBe(Bytes& out, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline Bytes Request(const RequestFields& f) {
  Bytes out = {'K', 'V', 'Q', 'Z'};
  PutBe(out, f.destination, 4);
  PutBe(out, f.source, 4);
  PutBe(out, f.serial, 4);
  PutBe(out, 0, 4);
  out.push_back(f.type);
  // The extension length is a single byte, so an extension longer than 255 bytes would have its
  // length cut.
  out.push_back(static_cast<std::uint8_t>(f.extension.size()));
  out.insert(out.end(), f.extension.begin(), f.extension.end());
  while (out.size() % 4 != 0) out.push_back(0);
  const std::size_t header_end = out.size();
  PutBe(out, f.declared_length.value_or(static_cast<std::uint16_t>(f.data.size())), 2);
  std::uint32_t header_sum = 0;
  // Sums the big-endian 16-bit words from just after the magic up to and including the data length
  // word at header_end. Only the low 16 bits are kept, with no carry folding.
  for (std::size_t i = 4; i <= header_end; i += 2) header_sum += out[i] << 8 | out[i + 1];
  PutBe(out, header_sum & 0xFFFF, 2);
  // Without a data checksum, neither the checksum nor the data is written, which is how open
  // requests are laid out.
  if (f.data_checksum) {
    std::uint32_t data_sum = 0;
    // Data bytes fill big-endian words, and a trailing partial word counts as if padded with
    // zeros; the sum wraps modulo 2^32. For example, "hello" gives 0x68656C6C + 0x6F000000.
    for (std::size_t i = 0; i < f.data.size(); ++i)
      data_sum += std::uint32_t{f.data[i]} << (24 - 8 * (i % 4));
    PutBe(out, data_sum, 4);
    out.insert(out.end(), f.data.begin(), f.data.end());
  }
  // Padding comes after the data and is not counted in the declared length.
  if (out.size() < f.padded_size) out.resize(f.padded_size, 0);
  return out;
}

// A poll is type 0x30 with a 22-byte extension, padded to the 160 bytes the journal reports.
inline Bytes PollRequest(std::uint32_t destination, std::uint32_t serial) {
  RequestFields f;
  f.destination = destination;
  f.serial = serial;
  f.type = 0x30;
  f.extension = Concat({{0, 0, 0, 0, 0, 1}, Zeros(16)});
  f.padded_size = 160;
  return Request(f);
}

// An open request is type 2; its first extension byte is the command code, and it carries no data
// part.
inline Bytes OpenRequestTo(std::uint32_t device, std::uint8_t command, std::uint32_t serial,
                           std::uint32_t source = kHost) {
  RequestFields f;
  f.destination = device;
  f.source = source;
  f.serial = serial;
  f.type = 2;
  f.extension = {command, 1, 0, 5};
  f.data_checksum = false;
  return Request(f);
}

// A data packet's type is the command code itself, and it is padded to 1468 bytes.
inline Bytes DataPacketTo(std::uint32_t device, std::uint8_t command, std::uint32_t serial,
                          const Bytes& data, std::uint32_t source = kHost) {
  RequestFields f;
  f.destination = device;
  f.source = source;
  f.serial = serial;
  f.type = command;
  f.data = data;
  f.padded_size = 1468;
  return Request(f);
}

}  // namespace samples
