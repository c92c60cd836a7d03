// Firmware updates of configuration windows against the device peer: the release files and QD
// image files that a test hands the window, what the device kept of them, and the checks that a
// file was closed again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config_window_fixture.h"
#include "qd_image_builder.h"
#include "release_builder.h"
#include "temp_file.h"

namespace guitest {

inline constexpr int kWriteBlockCommand = 33;
inline constexpr int kEraseImageCommand = 36;
inline constexpr int kFinalizeImageCommand = 37;
inline constexpr int kStartComponentCommand = 81;
inline constexpr int kRecordCommand = 82;
inline constexpr int kFinishComponentCommand = 83;

// The poll words of a device whose QD image component reports firmware `major`.31.
nlohmann::json FirmwareWords(int major);

// A flash record at `address` holding 1024 data bytes made from `seed`.
release_fixture::Record FlashRecord(std::uint32_t address, std::uint8_t seed);
// What the record's checksum word holds: address + length + its 256 big-endian data words.
std::uint32_t RecordChecksum(const release_fixture::Record& record);
// A software component of the main image at version 2.`minor`.
component MainImage(std::uint16_t minor);
// A release whose tree root offers every entry's component to every device, in entry order.
release_fixture::Release Offering(std::vector<release_fixture::Entry> entries);
// The entry's record stream as the release file holds it.
release_fixture::Bytes StreamBytes(const release_fixture::Entry& entry);

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path);
// How many of this process's descriptors have the file at `path` open.
int DescriptorsOn(const std::string& path);

class FirmwareUpdateTest : public ConfigWindowTest {
 protected:
  // Writes `bytes` into the test's own directory under `name`; returns the path.
  std::string WriteFile(const std::string& name, const release_fixture::Bytes& bytes) const;
  std::string WriteRelease(const release_fixture::Release& release) const;
  std::string WriteImage(const qdfixture::Image& image) const;
  // The images the devices kept, once there are `count` of them.
  std::vector<nlohmann::json> Images(std::size_t count) const;
  // The commands the devices received since `since` of CommandOrder() were there.
  std::vector<int> CommandsSince(std::size_t since) const;
};

}  // namespace guitest
