// The device API's front door: opening the transport, discovering the devices on the LAN and
// naming them by their index in the sorted device list.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "rmp/quor_device.h"

inline constexpr std::uint8_t QUOR_OK = 0;
inline constexpr std::uint8_t QUOR_NO_OWN_ADDRESS = 128;
inline constexpr std::uint8_t QUOR_SOCKET_FAILED = 129;
inline constexpr std::uint8_t QUOR_EXCHANGE_FAILED = 130;
inline constexpr std::uint8_t QUOR_NO_MEMORY = 200;

// 0, 128 when the own RMP address cannot be found, 129 for any other failure.
std::uint8_t QUOR_OpenCommunication();
std::uint8_t QUOR_CloseCommunication();

// Empties the device list; every index and view is void afterwards.
void QUOR_ClearScan();
using QuorScanClock = std::chrono::steady_clock;
// The longest a scan may receive, all its runs together: a host that keeps sending poll replies
// would otherwise hold it open for ever. The sort of a run's devices follows; the list's bound
// keeps it well under a second.
inline constexpr std::chrono::seconds QUOR_SCAN_BOUND{30};

// One discovery run that adds the devices that answer to the list: 0 when the replies stopped,
// `deadline` came (a run that starts after it sends no poll) or the list is full (500,000
// devices, said once on standard error); 129 when a receive failed, 200 when memory ran out. The
// devices found so far stay listed. The runs of one scan share their deadline.
std::uint8_t QUOR_Scan(QuorScanClock::time_point deadline);
// A run of its own, within QUOR_SCAN_BOUND.
std::uint8_t QUOR_Scan();

// Indexes run from 0 to QUOR_GetScannedCount() - 1 and are not checked; what the getters return
// is valid until the next QUOR_ClearScan.
int QUOR_GetScannedCount();
const quor_device* QUOR_GetDevice(int index);
std::uint32_t QUOR_GetDeviceRMPAddr(int index);
const char* QUOR_GetDeviceSerialNumber(int index);
std::span<const std::uint8_t, 4> QUOR_GetDeviceIPAddr(int index);
std::span<const std::uint8_t, 6> QUOR_GetDeviceMACAddr(int index);
const char* QUOR_GetDeviceStationName(int index);
std::span<const std::int32_t, 4> QUOR_GetQDHardwareComponent(int index);
std::span<const std::int32_t, 4> QUOR_GetQDImageComponent(int index);
std::span<const std::int32_t, 5> QUOR_GetConverterUtilityActor();
std::span<const std::int32_t, 5> QUOR_GetConverterUtilitySupplier(int index);
std::span<const std::int32_t, 5> QUOR_GetHardwareImageSupplier(int index);
