// The commands a device plays. Each handler gets the request data after the password (the whole
// data for commands without one); the table in device_commands.cpp checks the password first.
#pragma once

#include <cstdint>
#include <span>

#include "peer/commands.h"

namespace peer {

using BodyHandler = CommandReply (*)(DeviceState& device, std::span<const std::uint8_t> body);

// Configuration and restart (config_commands.cpp).
CommandReply Restart(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply ReadConfig(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply WriteConfig(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply RestoreFactoryConfig(DeviceState& device, std::span<const std::uint8_t> body);

// The logs (log_commands.cpp).
CommandReply ReadEventLog(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply ClearEventLog(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply ReadAssociationLog(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply ReadForwardingTable(DeviceState& device, std::span<const std::uint8_t> body);

// What the device tells about itself (query_commands.cpp).
CommandReply GetRadioType(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply GetEncryptionLevel(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply GetSignalStrength(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply GetComponent(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply EchoInfoRecord(DeviceState& device, std::span<const std::uint8_t> body);

// Component upload (upload_commands.cpp).
CommandReply AnnounceComponent(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply TakeFlashRecord(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply FinishComponent(DeviceState& device, std::span<const std::uint8_t> body);

// QD image flashing (flash_commands.cpp).
CommandReply EraseImage(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply FlashBlock(DeviceState& device, std::span<const std::uint8_t> body);
CommandReply FinalizeImage(DeviceState& device, std::span<const std::uint8_t> body);

}  // namespace peer
