// The discovered devices: a list in ascending order of IPv4 address, then serial number, and the
// array of its records in that order that everything above addresses by index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "rmp/quor_device.h"

// 0 when `a` sorts before `b`, 1 when it does not, 2 when either is missing.
std::uint8_t device_cmp(const quor_device* a, const quor_device* b);

// Takes the record into the list, which then owns it: 1 inserted; 0 when there is no memory for
// it; -1 when no record is given. Its place in the order shows from the next BuildDevicesList.
int InsertDevice(std::unique_ptr<quor_device> record);

// Puts the records taken in since the last rebuild at their places in the order and rebuilds the
// array from the list: the number of devices, or -1 when memory runs out (the array is then gone
// and the count 0; the list keeps its records).
int BuildDevicesList();

// Frees every record of the list; returns 1.
int FreeList();
// FreeList, and the array and count too.
void ClearDevicesArray();

// The array: `scanned_count` records in list order, valid until the next clear.
int scanned_device_count();
const quor_device* scanned_device(int index);
// The most records a scan takes into the list, so that a host answering polls with ever new
// addresses cannot fill memory: 500,000, far above any real LAN. A test may lower it so that a
// flood reaches it quickly on any machine.
std::size_t device_list_bound();
void set_device_list_bound(std::size_t bound);
// The records of the list, those taken in since the last rebuild included.
std::size_t listed_device_count();
// Whether a listed device has this RMP address.
bool device_listed(std::uint32_t rmp_address);
