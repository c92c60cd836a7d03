// Layout of the poll reply's data: 18 words, serial number, MAC, IPv4, station name, then in the
// long form two zero bytes and the product component.
#include "peer/poll_reply.h"

#include <cassert>

#include "peer/byte_io.h"
#include "peer/codec.h"

namespace peer {

std::vector<std::uint8_t> PollReplyData(const DeviceConfig& device) {
  std::vector<std::uint8_t> data(static_cast<std::size_t>(device.reply_form));
  ByteWriter writer(data);
  for (std::uint16_t word : device.words) writer.Be16(word);
  writer.Text(device.serial, kSerialWidth)
      .Bytes(device.mac)
      .Be32(device.ip)
      .Text(device.station, kStationWidth);
  if (device.reply_form == ReplyForm::long_form) {
    const ProductComponent& product = device.product;
    writer.Zeros(2)
        .Be16(product.type)
        .Be16(product.second)
        .Be16(product.product)
        .Be16(product.vendor)
        .Be16(product.options)
        .Zeros(6);
  }
  assert(writer.ok() && writer.position() == data.size());
  return data;
}

std::vector<std::uint8_t> PollReplyPacket(const DeviceConfig& device) {
  return BuildPollReply({.device = device.rmp_address}, PollReplyData(device));
}

}  // namespace peer
