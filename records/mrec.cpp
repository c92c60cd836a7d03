// Flash records: checksum, wire form and the record writer.
#include "records/mrec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "records/byte_order.h"
#include "records/file_io.h"
#include "records/word_sum.h"

// The uint32 arithmetic wraps, which gives the sum modulo 2^32. The checksum field itself is not
// part of the sum.
std::uint32_t mrec_sum(const mrec& rec) { return rec.address + rec.length + be_word_sum(rec.data); }

void mrec_from_wire(std::span<const std::uint8_t, MREC_SIZE> wire, mrec& rec) {
  bytes::Reader in(wire);
  bytes::In data;
  // The span's extent is the record's size, so none of these reads can fail.
  in.u32(rec.address);
  in.u32(rec.length);
  in.view(MREC_DATA_SIZE, data);
  in.u32(rec.checksum);
  std::copy(data.begin(), data.end(), rec.data.begin());
}

mrec_wire mrec_to_wire(const mrec& rec) {
  mrec_wire wire{};
  bytes::Writer(wire).u32(rec.address).u32(rec.length).raw(rec.data).u32(rec.checksum);
  return wire;
}

// The base is subtracted before the checksum is computed, so the stored checksum covers the
// relative address: an address of 0x10400 with base 0x10000 is written as 0x400.
int rmu_flush_mrec(int fd, mrec& rec, std::uint32_t base) {
  if (rec.address < base) {
    std::printf("Discarding early mrec\n");
    rec = mrec{};
    return 0;
  }
  rec.address -= base;
  rec.checksum = mrec_sum(rec);
  const mrec_wire wire = mrec_to_wire(rec);
  const std::size_t written = fileio::write_full(fd, wire);
  if (written < wire.size()) {
    std::printf("Error writing MREC.\n");
    std::exit(1);
  }
  // The record is reset so the caller can fill it afresh for the next address range.
  rec = mrec{};
  return static_cast<int>(written);
}
