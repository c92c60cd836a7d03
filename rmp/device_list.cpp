// The device list's module state. The list is kept as an ordered sequence of owned records: a
// scan of a thousand devices spent most of its time walking a linked list node by node, once to
// find each new record's place and again for every rebuild of the array.
#include "device_list.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// Ascending by IPv4 address, then serial number; each entry owns its record.
std::vector<std::unique_ptr<quor_device>> device_list;
// The RMP addresses in the list: every reply of a scan is checked against them.
std::unordered_set<std::uint32_t> listed_addresses;
// The records in list order, rebuilt after every insertion: what indexes name.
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
  // Before the first record that does not sort before the new one, so a new record goes before
  // any equal one. The list is sorted, so that place is found by halving.
  const auto place = std::partition_point(
      device_list.begin(), device_list.end(),
      [&](const std::unique_ptr<quor_device>& listed) { return device_cmp(listed.get(), record.get()) == 0; });
  const std::uint32_t address = record->rmp_address;
  try {
    const auto inserted = device_list.insert(place, std::move(record));
    try {
      listed_addresses.insert(address);
    } catch (const std::bad_alloc&) {
      device_list.erase(inserted);  // a device left out of the index would be listed twice
      return 0;
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int BuildDevicesList() {
  try {
    scanned_devices.resize(device_list.size());
  } catch (const std::bad_alloc&) {
    scanned_devices = {};
    scanned_count = 0;
    return -1;
  }
  std::transform(device_list.begin(), device_list.end(), scanned_devices.begin(),
                 [](const std::unique_ptr<quor_device>& d) { return d.get(); });
  scanned_count = static_cast<int>(device_list.size());
  return scanned_count;
}

int FreeList() {
  device_list.clear();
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

bool device_listed(std::uint32_t rmp_address) { return listed_addresses.contains(rmp_address); }
