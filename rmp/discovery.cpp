// Discovery: broadcast the poll and collect replies until half a second passes without any.
#include "rmp/discovery.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>

#include "rmp/device_list.h"
#include "rmp/poll_reply.h"
#include "rmp/rmpadmin.h"

namespace {

using Clock = QuorScanClock;

constexpr auto kScanSilence = std::chrono::microseconds(500'000);

const std::array<std::int32_t, 5> converter_utility_actor = {20, 1, 1, 2, 0};

// A run's new devices take their places in the order, and the array follows, once, as the run
// ends (with the devices found so far, whatever ends it): every reply must be read as fast as
// a large LAN sends them, or the receive queue overflows and devices go missing.
std::uint8_t EndRun(std::uint8_t status) {
  const bool built = BuildDevicesList() != -1;
  return status == QUOR_OK && !built ? QUOR_NO_MEMORY : status;
}

template <std::size_t First, std::size_t Count>
std::span<const std::int32_t, Count> Words(int index) {
  return std::span(QUOR_GetDevice(index)->words).template subspan<First, Count>();
}

}  // namespace

std::uint8_t QUOR_OpenCommunication() {
  switch (RMP_OpenCommunication()) {
    case 0:
      return QUOR_OK;
    case -1:
      return QUOR_NO_OWN_ADDRESS;
    default:
      return QUOR_SOCKET_FAILED;
  }
}

std::uint8_t QUOR_CloseCommunication() {
  RMP_CloseCommunication();
  return QUOR_OK;
}

void QUOR_ClearScan() { ClearDevicesArray(); }

// A run ends after half a second without a poll reply. Only a datagram of a poll reply's form
// restarts that wait: another copy of the utility on the LAN broadcasts its polls, commands and
// upload records to this port, and if each of them started a new wait, no run would end while
// it works. The replies to a poll come in a burst, read a few hundred at a wake-up: the
// receive's 1 ms pause before it waits is part of the half second, so a run still ends half a
// second after the last poll reply it read.
std::uint8_t QUOR_Scan(Clock::time_point deadline) {
  if (Clock::now() >= deadline || listed_device_count() >= device_list_bound()) return QUOR_OK;
  RMP_SendPoll();
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  for (Clock::time_point silence_end = Clock::now() + kScanSilence;;) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(
        std::min(silence_end, deadline) - Clock::now());
    if (wait.count() <= 0) return EndRun(QUOR_OK);
    const int n = RMP_ReceiveGathered(static_cast<long>(wait.count()), buffer);
    if (n < 0) return EndRun(QUOR_SOCKET_FAILED);
    if (n == 0) return EndRun(QUOR_OK);
    const std::span<const std::uint8_t> datagram =
        std::span(buffer).first(static_cast<std::size_t>(n));
    if (!quor_has_poll_reply_form(datagram)) continue;
    silence_end = Clock::now() + kScanSilence;
    std::optional<quor_device> reply = quor_read_poll_reply(datagram);
    if (!reply || device_listed(reply->rmp_address)) continue;
    std::unique_ptr<quor_device> record(new (std::nothrow) quor_device(*reply));
    if (!record || InsertDevice(std::move(record)) != 1) return EndRun(QUOR_NO_MEMORY);
    if (listed_device_count() >= device_list_bound()) {
      std::fprintf(stderr, "The device list is full: %zu devices. The scan ends here.\n",
                   device_list_bound());
      return EndRun(QUOR_OK);
    }
  }
}

std::uint8_t QUOR_Scan() { return QUOR_Scan(Clock::now() + QUOR_SCAN_BOUND); }

int QUOR_GetScannedCount() { return scanned_device_count(); }
const quor_device* QUOR_GetDevice(int index) { return scanned_device(index); }
std::uint32_t QUOR_GetDeviceRMPAddr(int index) { return QUOR_GetDevice(index)->rmp_address; }
const char* QUOR_GetDeviceSerialNumber(int index) { return QUOR_GetDevice(index)->serial_number.data(); }
std::span<const std::uint8_t, 4> QUOR_GetDeviceIPAddr(int index) { return QUOR_GetDevice(index)->ip_address; }
std::span<const std::uint8_t, 6> QUOR_GetDeviceMACAddr(int index) { return QUOR_GetDevice(index)->mac_address; }
const char* QUOR_GetDeviceStationName(int index) { return QUOR_GetDevice(index)->station_name.data(); }
std::span<const std::int32_t, 4> QUOR_GetQDHardwareComponent(int index) { return Words<0, 4>(index); }
std::span<const std::int32_t, 4> QUOR_GetQDImageComponent(int index) { return Words<4, 4>(index); }
std::span<const std::int32_t, 5> QUOR_GetConverterUtilityActor() { return converter_utility_actor; }
std::span<const std::int32_t, 5> QUOR_GetConverterUtilitySupplier(int index) { return Words<8, 5>(index); }
std::span<const std::int32_t, 5> QUOR_GetHardwareImageSupplier(int index) { return Words<13, 5>(index); }
