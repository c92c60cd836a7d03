// The firmware update fixture.
#include "firmware_fixture.h"

#include <fstream>
#include <iterator>

namespace guitest {

namespace rf = release_fixture;
using nlohmann::json;

// Builds the inputs of firmware-update tests and inspects what those updates leave behind. Records
// of 1024 patterned bytes are gathered into entries, and a release whose tree offers their
// components is serialised with rf::Build. That serialised release is written into the peer's
// directory, where the window under test opens it. DescriptorsOn counts this process's descriptors
// open on a file, so a test can check that the update closed it. Images and CommandsSince read
// what the peer recorded.
json FirmwareWords(int major) {
  return {0x1002, 0x2000, 0x3002, 0, 0x8801, 0x9800, major, 31, 20,
          1,      1,      2,      0, 20,     1,      1,      2,  0};
}

rf::Record FlashRecord(std::uint32_t address, std::uint8_t seed) {
  rf::Record record;
  record.address = address;
  // The product wraps modulo 256: seed 1 gives the bytes 1, 14, 27, and so on.
  for (int i = 0; i < 1024; ++i) record.data.push_back(static_cast<std::uint8_t>(seed + i * 13));
  return record;
}

std::uint32_t RecordChecksum(const rf::Record& record) {
  // The sum wraps modulo 2^32. For address 1024 with 1024 bytes, it starts at 2048.
  std::uint32_t sum = record.address + static_cast<std::uint32_t>(record.data.size());
  rf::Bytes data = record.data;
  // A shorter record is padded with zero bytes to 1024, so every record adds exactly 256 words.
  data.resize(1024, 0);
  for (std::size_t at = 0; at < data.size(); at += 4)
    sum += (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
           (std::uint32_t{data[at + 2]} << 8) | data[at + 3];
  return sum;
}

component MainImage(std::uint16_t minor) {
  return rf::Software(SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, minor);
}

rf::Release Offering(std::vector<rf::Entry> entries) {
  rf::Release release;
  for (const rf::Entry& entry : entries) release.tree.comps.push_back(entry.comp);
  release.entries = std::move(entries);
  return release;
}

rf::Bytes StreamBytes(const rf::Entry& entry) {
  rf::Bytes stream;
  for (const rf::Record& record : entry.records) {
    const rf::Bytes one = rf::EncodeRecord(record);
    stream.insert(stream.end(), one.begin(), one.end());
  }
  return stream;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int DescriptorsOn(const std::string& path) {
  std::error_code error;
  // The path is resolved so that it can match the absolute targets of the links in /proc/self/fd.
  const std::filesystem::path file = std::filesystem::canonical(path, error);
  int count = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
    if (std::filesystem::read_symlink(fd.path(), error) == file) ++count;
  return count;
}

std::string FirmwareUpdateTest::WriteFile(const std::string& name, const rf::Bytes& bytes) const {
  const std::string path = (peer_->directory() / name).string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string FirmwareUpdateTest::WriteRelease(const rf::Release& release) const {
  return WriteFile("ZRB.rmu", rf::Build(release));
}

std::string FirmwareUpdateTest::WriteImage(const qdfixture::Image& image) const {
  return qdfixture::Write(peer_->directory().string(), "image.qd", image);
}

std::vector<json> FirmwareUpdateTest::Images(std::size_t count) const {
  // Waits up to ten seconds for `count` image events, then returns the events as the peer holds
  // them.
  peer_->WaitFor([&](const auto&) { return peer_->Events("image").size() >= count; },
                 std::chrono::seconds(10));
  return peer_->Events("image");
}

std::vector<int> FirmwareUpdateTest::CommandsSince(std::size_t since) const {
  std::vector<int> commands = CommandOrder();
  // `since` must not exceed the number of commands recorded so far.
  commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(since));
  return commands;
}

}  // namespace guitest
