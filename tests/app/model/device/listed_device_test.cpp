// The one check before every request of a window: its index still names the device it was built
// for, also after a rescan that failed part-way and left a shorter or another list; and the
// handle through which every request goes, which sends nothing once the check fails.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/device/device_handle.h"
#include "model/device/listed_device.h"
#include "rmp/device_list.h"
#include "rmp/discovery.h"

namespace {

class ListedDeviceTest : public testing::Test {
 protected:
  ~ListedDeviceTest() override { QUOR_ClearScan(); }

  // Lists devices with these serial numbers, in this order (their addresses rise with it).
  static void List(const std::vector<std::string>& serials) {
    QUOR_ClearScan();
    std::uint8_t last = 0;
    for (const std::string& serial : serials) {
      auto device = std::make_unique<quor_device>();
      device->ip_address = {10, 0, 0, ++last};
      device->rmp_address = last;
      serial.copy(device->serial_number.data(), QUOR_SERIAL_LENGTH);
      ASSERT_EQ(InsertDevice(std::move(device)), 1);
    }
    ASSERT_EQ(BuildDevicesList(), static_cast<int>(serials.size()));
  }
};

TEST_F(ListedDeviceTest, AnIndexNamesItsDeviceOnlyWhileTheSameSerialNumberIsListedThere) {
  List({"AAA", "BBB"});
  ListedDevice second(1);
  EXPECT_TRUE(second.IsListed());
  EXPECT_EQ(second.Index(), 1);

  List({"BBB"});  // a rescan that failed after the first device answered
  EXPECT_FALSE(second.IsListed()) << "past the end of the list";
  second.MoveTo(0);
  EXPECT_TRUE(second.IsListed()) << "moved where the rescan found it";

  List({"CCC", "AAA"});
  EXPECT_FALSE(second.IsListed()) << "another device holds the index now";
  EXPECT_FALSE(ListedDevice(-1).IsListed());
  EXPECT_FALSE(ListedDevice(5).IsListed());
}

TEST_F(ListedDeviceTest, ARowKnowsItsDeviceByTheSerialNumberItShows) {
  List({"AAA", "BBB"});
  EXPECT_TRUE(ListedDevice(0, "AAA").IsListed());
  EXPECT_FALSE(ListedDevice(0, "BBB").IsListed());
  EXPECT_FALSE(ListedDevice(0, "AA").IsListed()) << "the whole serial number compares";
  EXPECT_FALSE(ListedDevice(2, "AAA").IsListed());
}

TEST_F(ListedDeviceTest, AHandleSendsOnlyWhileItsIndexNamesItsDeviceWithThePasswordItKeeps) {
  List({"AAA", "BBB"});
  DeviceHandle device(1);
  device.SetPassword("0123456789abcdef");
  std::vector<std::string> sent;
  const auto with_password = [&](int index, const char* password) {
    sent.push_back(std::to_string(index) + ' ' + password);
    return std::uint8_t{7};
  };
  const auto without_password = [&](int index) {
    sent.push_back(std::to_string(index));
    return std::uint8_t{0};
  };
  EXPECT_EQ(device.Send(with_password), 7) << "the request's own answer";
  EXPECT_EQ(device.Send(without_password), 0);
  EXPECT_EQ(sent, (std::vector<std::string>{"1 0123456789ab", "1"})) << "12 bytes are kept";

  List({"BBB"});  // a rescan that failed after the first device answered
  EXPECT_EQ(device.Send(with_password), QUOR_EXCHANGE_FAILED);
  device.MoveTo(0);
  device.SetPassword("");
  EXPECT_EQ(device.Send(with_password), 7);
  List({"CCC", "AAA"});
  EXPECT_EQ(device.Send(without_password), QUOR_EXCHANGE_FAILED);
  EXPECT_EQ(sent, (std::vector<std::string>{"1 0123456789ab", "1", "0 "}))
      << "nothing reaches a device the index no longer names";
}

// What the list holds of the device (its MAC address, its station name) is read at the position
// of the moment, and not at all once that position names another device.
TEST_F(ListedDeviceTest, AHandleReadsTheListOnlyWhileItsIndexNamesItsDevice) {
  List({"AAA", "BBB"});
  const DeviceHandle device(1);
  const auto serial = [](int index) { return std::string(QUOR_GetDeviceSerialNumber(index)); };
  EXPECT_EQ(device.Listed(serial), "BBB");
  EXPECT_EQ(device.Listed(QUOR_GetDeviceIPAddr)->back(), 2) << "the list's own getter";

  List({"BBB"});
  EXPECT_EQ(device.Listed(serial), std::nullopt) << "past the end of the list";
  DeviceHandle moved = device;
  moved.MoveTo(0);
  EXPECT_EQ(moved.Listed(serial), "BBB");
  List({"CCC", "AAA"});
  EXPECT_EQ(moved.Listed(serial), std::nullopt) << "another device holds the index now";
}

}  // namespace
