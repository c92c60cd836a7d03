// The order of the device list and its array.
#include "rmp/device_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rmp/discovery.h"

namespace {

std::unique_ptr<quor_device> Device(std::array<std::uint8_t, 4> ip, const char* serial,
                                    std::uint32_t rmp = 0) {
  auto d = std::make_unique<quor_device>();
  d->ip_address = ip;
  std::strncpy(d->serial_number.data(), serial, QUOR_SERIAL_LENGTH);
  d->rmp_address = rmp;
  return d;
}

class DeviceList : public testing::Test {
 protected:
  void TearDown() override { QUOR_ClearScan(); }

  std::vector<std::string> Serials() {
    std::vector<std::string> out;
    for (int i = 0; i < QUOR_GetScannedCount(); ++i) out.push_back(QUOR_GetDeviceSerialNumber(i));
    return out;
  }
};

TEST_F(DeviceList, Compare) {
  struct Case {
    std::array<std::uint8_t, 4> a_ip;
    const char* a_serial;
    std::array<std::uint8_t, 4> b_ip;
    const char* b_serial;
    std::uint8_t expected;
  } cases[] = {
      {{10, 0, 0, 2}, "X", {10, 0, 0, 10}, "X", 0},
      {{10, 0, 0, 10}, "X", {10, 0, 0, 2}, "X", 1},
      {{9, 255, 255, 255}, "X", {10, 0, 0, 1}, "X", 0},
      {{200, 0, 0, 1}, "X", {10, 0, 0, 1}, "X", 1},  // bytes compare unsigned
      {{10, 0, 0, 1}, "A1", {10, 0, 0, 1}, "B1", 0},
      {{10, 0, 0, 1}, "01", {10, 0, 0, 1}, "A1", 0},
      {{10, 0, 0, 1}, "B1", {10, 0, 0, 1}, "A1", 1},
      {{10, 0, 0, 1}, "A1", {10, 0, 0, 1}, "A1", 1},  // equal does not sort before
  };
  for (const Case& c : cases) {
    auto a = Device(c.a_ip, c.a_serial), b = Device(c.b_ip, c.b_serial);
    EXPECT_EQ(device_cmp(a.get(), b.get()), c.expected) << c.a_serial << " " << c.b_serial;
  }
  auto a = Device({1, 1, 1, 1}, "A");
  EXPECT_EQ(device_cmp(a.get(), nullptr), 2);
  EXPECT_EQ(device_cmp(nullptr, a.get()), 2);
}

TEST_F(DeviceList, InsertKeepsAscendingOrderAndArrayFollows) {
  const std::pair<std::array<std::uint8_t, 4>, const char*> arrivals[] = {
      {{10, 0, 0, 10}, "S10"}, {{10, 0, 0, 2}, "S2b"}, {{9, 255, 255, 255}, "S9"},
      {{10, 0, 0, 2}, "S2a"},  {{10, 0, 0, 1}, "S1"},  {{192, 168, 0, 1}, "S192"}};
  for (const auto& [ip, serial] : arrivals) {
    EXPECT_EQ(InsertDevice(Device(ip, serial)), 1);
    EXPECT_GT(BuildDevicesList(), 0);
  }
  EXPECT_EQ(Serials(), (std::vector<std::string>{"S9", "S1", "S2a", "S2b", "S10", "S192"}));
  EXPECT_EQ(QUOR_GetDeviceIPAddr(0)[0], 9);
}

TEST_F(DeviceList, EqualRecordGoesBeforeTheOldOne) {
  auto first = Device({10, 0, 0, 1}, "SAME", 1);
  auto second = Device({10, 0, 0, 1}, "SAME", 2);
  InsertDevice(std::move(first));
  InsertDevice(std::move(second));
  ASSERT_EQ(BuildDevicesList(), 2);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), 2u);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(1), 1u);
}

TEST_F(DeviceList, MissingRecordAndClearing) {
  EXPECT_EQ(InsertDevice(nullptr), -1);
  QUOR_ClearScan();
  EXPECT_EQ(QUOR_GetScannedCount(), 0);
  for (int i = 0; i < 3; ++i) InsertDevice(Device({10, 0, 0, static_cast<std::uint8_t>(i)}, "S"));
  EXPECT_EQ(BuildDevicesList(), 3);
  EXPECT_TRUE(device_listed(0));
  QUOR_ClearScan();  // leak checks under ASan show that all three records are freed
  EXPECT_EQ(QUOR_GetScannedCount(), 0);
  EXPECT_FALSE(device_listed(0));
  EXPECT_EQ(BuildDevicesList(), 0);
}

TEST_F(DeviceList, RandomArrivalsEndSorted) {
  std::uint32_t x = 12345;
  for (int i = 0; i < 2000; ++i) {
    x = x * 1103515245 + 12345;
    const auto b = static_cast<std::uint8_t>(x >> 24);
    ASSERT_EQ(InsertDevice(Device({10, 0, static_cast<std::uint8_t>(b % 4), b}, b % 2 ? "B" : "A", x)), 1);
  }
  ASSERT_EQ(BuildDevicesList(), 2000);
  for (int i = 1; i < 2000; ++i)
    EXPECT_EQ(device_cmp(QUOR_GetDevice(i), QUOR_GetDevice(i - 1)), 1) << i;  // never before
}

// The order as the list is defined: each record, as it arrives, goes before the first listed one
// that does not sort before it. Kept as plain as that, to judge the list against.
std::vector<std::uint32_t> OrderOfPlainInsertion(const std::vector<const quor_device*>& arrivals) {
  std::vector<const quor_device*> list;
  for (const quor_device* d : arrivals) {
    auto place = list.begin();
    while (place != list.end() && device_cmp(*place, d) == 0) ++place;
    list.insert(place, d);
  }
  std::vector<std::uint32_t> order;
  for (const quor_device* d : list) order.push_back(d->rmp_address);
  return order;
}

std::vector<std::uint32_t> ListedOrder() {
  std::vector<std::uint32_t> order;
  for (int i = 0; i < QUOR_GetScannedCount(); ++i) order.push_back(QUOR_GetDeviceRMPAddr(i));
  return order;
}

// Arrivals in any order, many of them equal, rebuilt after runs of any length (a scan rebuilds
// once per run): the array always shows what inserting them one by one gives.
TEST_F(DeviceList, RebuildsAfterRunsOfArrivalsOrderAsInsertingOneByOne) {
  for (const int run_length : {1, 2, 7, 100, 3000}) {
    SCOPED_TRACE(run_length);
    QUOR_ClearScan();
    std::vector<std::unique_ptr<quor_device>> keep;  // what the oracle reads after the list has taken them
    std::vector<const quor_device*> arrivals;
    std::uint32_t x = 99;
    for (std::uint32_t address = 1; address <= 3000; ++address) {
      x = x * 1103515245 + 12345;
      const auto b = static_cast<std::uint8_t>(x >> 28);  // 16 addresses, 2 serials: many equal
      auto d = Device({10, 0, 0, b}, x >> 27 & 1 ? "B" : "A", address);
      keep.push_back(std::make_unique<quor_device>(*d));
      arrivals.push_back(keep.back().get());
      ASSERT_EQ(InsertDevice(std::move(d)), 1);
      if (address % run_length == 0) {
        ASSERT_EQ(BuildDevicesList(), static_cast<int>(address));
      }
    }
    ASSERT_EQ(BuildDevicesList(), 3000);
    EXPECT_EQ(ListedOrder(), OrderOfPlainInsertion(arrivals));
  }
}

TEST_F(DeviceList, TheArrayShowsNewRecordsFromTheNextRebuildOn) {
  InsertDevice(Device({10, 0, 0, 2}, "B", 2));
  ASSERT_EQ(BuildDevicesList(), 1);
  InsertDevice(Device({10, 0, 0, 1}, "A", 1));
  EXPECT_TRUE(device_listed(1));  // a scan's later replies from it are dropped at once
  EXPECT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), 2u);
  ASSERT_EQ(BuildDevicesList(), 2);
  EXPECT_EQ(ListedOrder(), (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace
