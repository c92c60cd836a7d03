// Helpers shared by the release-file tests: standard device components, files made from bytes,
// captured standard output and a count of open descriptors.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/rmu_file.h"
#include "release_builder.h"
#include "temp_file.h"

namespace release_test {

using release_fixture::Bytes;

inline component Hardware() {
  return {HW_COMP, 0, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, 0, 42};
}
inline component Product() {
  return {PR_COMP, 0, PR_COMP_STATION_ADAP, PR_VEND_TORWEND, PR_OPTN_NONE, 0, 0};
}
inline component Software(std::uint16_t comp, std::uint16_t major, std::uint16_t minor) {
  const std::uint16_t option = comp == SW_COMP_302_BOOT ? SW_COPT_BOOT_NONE : SW_COPT_MAIN_NONE;
  return {SW_COMP, 0, comp, option, major, minor, 0};
}
inline component Main(std::uint16_t major = 2, std::uint16_t minor = 31) {
  return Software(SW_COMP_302_MAIN, major, minor);
}
inline component Boot() { return Software(SW_COMP_302_BOOT, 1, 0); }

// What a device reports: hardware, product, main firmware and boot block.
inline std::vector<component> Device() { return {Hardware(), Product(), Main(), Boot()}; }

// Opens the bytes as a release file; the file itself is gone again when this returns, the open
// handle keeps it readable.
inline int OpenBytes(const Bytes& bytes, std::unique_ptr<rmu_file>& handle) {
  release_fixture::TempFile file(bytes);
  return RMU_OpenFile(file.path().c_str(), handle);
}

inline std::string StdoutOf(auto&& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

inline int OpenDescriptorCount() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (dirent* e = readdir(dir)) count += e->d_name[0] != '.';
  closedir(dir);
  return count;
}

// One record of four data bytes at the given address.
inline release_fixture::Record Record(std::uint32_t address, std::uint8_t fill = 0x11) {
  return {address,
          {fill, static_cast<std::uint8_t>(fill + 1), static_cast<std::uint8_t>(fill + 2),
           static_cast<std::uint8_t>(fill + 3)},
          0};
}

}  // namespace release_test
