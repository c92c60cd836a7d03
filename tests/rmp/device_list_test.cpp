// The order of the device list and its array.
#include "device_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "discovery.h"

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

}  // namespace
