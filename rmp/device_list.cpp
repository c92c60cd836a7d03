// The device list's module state. The records are kept as a sequence of owned entries: those
// sorted by the last rebuild of the array, then those taken in since, in their order of arrival.
// A scan takes in every new device before anything reads the order, so each run sorts its new
// devices once and merges them into the rest, instead of finding each one's place and copying
// the whole array again after every reply: on a LAN of 100,000 devices that was quadratic, and
// the reader fell so far behind the replies that the receive queue overflowed.
#include "rmp/device_list.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

struct ListEntry {
  std::unique_ptr<quor_device> record;
  std::uint64_t arrival = 0;  // later arrivals count higher
};

// Ascending by IPv4 address, then serial number, and among equal records the later arrival first:
// the order that putting each new record before the first one that does not sort before it gives.
bool SortsBefore(const ListEntry& a, const ListEntry& b) {
  if (device_cmp(a.record.get(), b.record.get()) == 0) return true;
  if (device_cmp(b.record.get(), a.record.get()) == 0) return false;
  return a.arrival > b.arrival;
}

// Sorted up to `sorted_count`, then in order of arrival.
std::vector<ListEntry> device_list;
std::size_t sorted_count = 0;
std::uint64_t arrivals = 0;
// The RMP addresses in the list: every reply of a scan is checked against them.
std::unordered_set<std::uint32_t> listed_addresses;
// Some 110 MB of records, indexes and order at most; the sort of a run's new devices stays well
// under a second.
std::size_t most_listed = 500'000;
// The records in list order as of the last rebuild: what indexes name.
std::vector<const quor_device*> scanned_devices;
int scanned_count = 0;

}  // namespace

std::uint8_t device_cmp(const quor_device* a, const quor_device* b) {
  if (a == nullptr || b == nullptr) return 2;
  for (std::size_t i = 0; i < a->ip_address.size(); ++i)
    if (a->ip_address[i] != b->ip_address[i]) return a->ip_address[i] < b->ip_address[i] ? 0 : 1;
  return std::strcmp(a->serial_number.data(), b->serial_number.data()) < 0 ? 0 : 1;
}

int InsertDevice(std::unique_ptr<quor_device> record) {
  if (!record) return -1;
  const std::uint32_t address = record->rmp_address;
  try {
    device_list.push_back({std::move(record), ++arrivals});
    try {
      listed_addresses.insert(address);
    } catch (const std::bad_alloc&) {
      device_list.pop_back();  // a device left out of the index would be listed twice
      return 0;
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int BuildDevicesList() {
  // Neither step allocates what it cannot do without: the merge falls back to working in place.
  const auto arrived = device_list.begin() + static_cast<std::ptrdiff_t>(sorted_count);
  std::sort(arrived, device_list.end(), SortsBefore);
  std::inplace_merge(device_list.begin(), arrived, device_list.end(), SortsBefore);
  sorted_count = device_list.size();
  try {
    scanned_devices.resize(device_list.size());
  } catch (const std::bad_alloc&) {
    scanned_devices = {};
    scanned_count = 0;
    return -1;
  }
  std::transform(device_list.begin(), device_list.end(), scanned_devices.begin(),
                 [](const ListEntry& entry) { return entry.record.get(); });
  scanned_count = static_cast<int>(device_list.size());
  return scanned_count;
}

int FreeList() {
  device_list.clear();
  sorted_count = 0;
  listed_addresses.clear();
  return 1;
}

void ClearDevicesArray() {
  scanned_count = 0;
  FreeList();
  scanned_devices = {};
}

int scanned_device_count() { return scanned_count; }

const quor_device* scanned_device(int index) { return scanned_devices[static_cast<std::size_t>(index)]; }

std::size_t device_list_bound() { return most_listed; }
void set_device_list_bound(std::size_t bound) { most_listed = bound; }

std::size_t listed_device_count() { return device_list.size(); }

bool device_listed(std::uint32_t rmp_address) { return listed_addresses.contains(rmp_address); }
