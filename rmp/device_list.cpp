// The device list's module state: the owning list and the array rebuilt from it.
#include "device_list.h"

#include <cstring>
#include <new>

#include "quor_device.h"

namespace {

struct device_node {
  std::unique_ptr<quor_device> record;
  std::unique_ptr<device_node> next;
};

std::unique_ptr<device_node> list_head;
std::unique_ptr<const quor_device*[]> scanned_devices;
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
  std::unique_ptr<device_node> node(new (std::nothrow) device_node);
  if (!node) return 0;
  node->record = std::move(record);
  // Before the first node whose record does not sort before the new one: a new record goes before
  // any equal one.
  std::unique_ptr<device_node>* place = &list_head;
  while (*place) {
    const std::uint8_t order = device_cmp((*place)->record.get(), node->record.get());
    if (order == 2) return 0;
    if (order == 1) break;
    place = &(*place)->next;
  }
  node->next = std::move(*place);
  *place = std::move(node);
  return 1;
}

int BuildDevicesList() {
  int count = 0;
  for (const device_node* n = list_head.get(); n != nullptr; n = n->next.get()) ++count;
  scanned_devices.reset(new (std::nothrow) const quor_device*[static_cast<std::size_t>(count) + 1]);
  if (!scanned_devices) {
    scanned_count = 0;
    return -1;
  }
  int i = 0;
  for (const device_node* n = list_head.get(); n != nullptr; n = n->next.get())
    scanned_devices[i++] = n->record.get();
  scanned_count = count;
  return count;
}

int FreeList() {
  // Unlinked one node at a time: a recursive destructor chain could exhaust the stack on a long list.
  while (list_head) list_head = std::move(list_head->next);
  return 1;
}

void ClearDevicesArray() {
  scanned_count = 0;
  FreeList();
  scanned_devices.reset();
}

int scanned_device_count() { return scanned_count; }

const quor_device* scanned_device(int index) { return scanned_devices[index]; }

bool device_listed(std::uint32_t rmp_address) {
  for (const device_node* n = list_head.get(); n != nullptr; n = n->next.get())
    if (n->record->rmp_address == rmp_address) return true;
  return false;
}
