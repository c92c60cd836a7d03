// The RMP transport: one UDP socket on port 20035 that broadcasts every packet to
// 255.255.255.255 and tells devices apart by the RMP addresses in the packet header.
#pragma once

#include <cstdint>
#include <span>

#include "rmp/rmp_packet.h"

// 0; -2 when the socket cannot be created, set to broadcast or bound; -1 when the utility's own
// RMP address cannot be found. No socket stays open on failure.
int RMP_OpenCommunication();
// Closes the socket if one is open; returns 0.
int RMP_CloseCommunication();
// One datagram into `buffer`: its byte count, 0 when nothing arrives within `timeout_us`, or a
// negative value on error. The socket's queue is read many datagrams at a time; those read and
// not yet handed out are handed out first, with no wait, and count as queued.
int RMP_Receive(long timeout_us, std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer);
// As RMP_Receive, for a reader of bursts: when nothing is queued it pauses 1 ms of the time-out
// before it waits on the socket, so that a burst is read a few hundred datagrams a wake-up. A
// reader woken for nearly every reply of a burst of 100,000 made some 70,000 waits and 160,000
// reads a scan, and slowed a sender on the same machine to nearly twice its time.
int RMP_ReceiveGathered(long timeout_us, std::span<std::uint8_t, RMP_RECEIVE_SIZE> buffer);
// 0 when the 160-byte poll was sent, -1 otherwise.
int RMP_SendPoll();
// One command exchange with the device at RMP address `device`: the open handshake, then the data
// packet and its reply. Returns the reply data bytes placed in `reply`, or -1. `timeout_us` is the
// wait per data try, from 1 to 15,000,000 microseconds; `request` holds at most 1436 bytes.
// Datagrams already queued when it starts, read from the socket or not, are dropped. Other
// datagrams than the answer keep a try going, but no try goes on past what all tries of its phase
// cost in silence (15 s in the open phase) and no phase past twice that: a try cut off there ends
// the exchange with -1.
int RMP_SendCommand(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> request,
                    std::uint32_t timeout_us, std::span<std::uint8_t> reply);

// Data tries for a per-try wait: 15 s of silence in all.
constexpr std::uint32_t rmp_data_tries(std::uint32_t timeout_us) {
  return timeout_us == 0 ? 0 : 15'000'000 / timeout_us;
}
