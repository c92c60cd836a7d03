// tools/mkrelease: the files it writes open, list and read back as their payloads.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "release_support.h"

namespace release_test {
namespace {

// Runs the tool through the shell with all its output discarded. It returns the tool's exit
// status, or -1 if the tool did not exit normally, such as when a signal ended it.
int RunMkrelease(const std::string& args) {
  // The tool's path is single-quoted so that a path with spaces stays one word for the shell.
  const std::string command = std::string("'") + MKRELEASE_PATH + "' " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ReleaseMkrelease : public testing::Test {
 protected:
  void SetUp() override {
    // 2500 bytes of i*7 modulo 256. The size is not a multiple of 1024, so the last record is
    // partial, and the pattern shows up data that was shifted or reordered.
    payload_.resize(2500);
    for (std::size_t i = 0; i < payload_.size(); ++i)
      payload_[i] = static_cast<std::uint8_t>(i * 7);
    std::ofstream(payload_file_.path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(payload_.data()),
               static_cast<std::streamsize>(payload_.size()));
  }

  Bytes payload_;
  release_fixture::TempFile payload_file_{Bytes{}};
  release_fixture::TempFile empty_file_{Bytes{}};
  release_fixture::TempFile output_{Bytes{}};
};

TEST_F(ReleaseMkrelease, PayloadComesBackRecordByRecord) {
  // Each argument after the output path is type,kind,option,version=payload path, with fields
  // given by name or by number. The hardware component has an empty payload.
  ASSERT_EQ(
      RunMkrelease(output_.path() + " SW_COMP,SW_COMP_302_MAIN,SW_COPT_MAIN_NONE,2.31=" +
                   payload_file_.path() + " HW_COMP,0x1001,0x2002,12289=" + empty_file_.path()),
      0);
  std::unique_ptr<rmu_file> file;
  ASSERT_EQ(RMU_OpenFile(output_.path().c_str(), file), RMU_OK);
  std::vector<component> list;
  // An empty device list, so the listed components are just those of the tree, in argument order.
  ASSERT_EQ(RMU_GetCompList(*file, std::vector<component>{}, list), RMU_OK);
  const component hardware{HW_COMP, 0, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, 0, 0};
  ASSERT_EQ(list, (std::vector<component>{Main(), hardware}));

  ASSERT_EQ(RMU_SeekComp(*file, Main()), RMU_OK);
  Bytes read_back;
  // 2500 bytes in 1024-byte records take three reads. Percent rises 33, 66, 100 and the address
  // steps 0, 1024, 2048.
  const int expected_percent[] = {33, 66, 100};
  for (std::uint32_t i = 0; i < 3; ++i) {
    mrec rec;
    int percent = 0;
    ASSERT_EQ(RMU_ReadFlashData(*file, Main(), rec, percent), RMU_OK) << i;
    EXPECT_EQ(percent, expected_percent[i]);
    EXPECT_EQ(rec.address, 1024 * i);
    read_back.insert(read_back.end(), rec.data.begin(), rec.data.begin() + rec.length);
  }
  EXPECT_EQ(read_back, payload_);
  mrec rec;
  int percent = 0;
  // After the last record the next read reports the end of the component; the empty payload's
  // component ends at its very first read.
  EXPECT_EQ(RMU_ReadFlashData(*file, Main(), rec, percent), RMU_END_OF_COMP);
  ASSERT_EQ(RMU_SeekComp(*file, hardware), RMU_OK);
  EXPECT_EQ(RMU_ReadFlashData(*file, hardware, rec, percent), RMU_END_OF_COMP);
}

TEST_F(ReleaseMkrelease, RefusesWhatItCannotRead) {
  struct Case {
    const char* what;
    std::string args;
    int exit_status;
  } cases[] = {
      {"no output", "", 2},
      {"no payload", output_.path() + " SW_COMP,SW_COMP_302_MAIN,SW_COPT_MAIN_NONE,2.31", 2},
      {"unknown name", output_.path() + " SW_COMP,SW_COMP_NOPE,SW_COPT_MAIN_NONE,2.31=x", 2},
      {"version without minor", output_.path() + " SW_COMP,0x8801,0x9800,2=x", 2},
      {"unknown type", output_.path() + " XX_COMP,1,2,3=x", 2},
      {"missing payload file",
       output_.path() + " SW_COMP,0x8801,0x9800,2.31=" + release_fixture::MissingPath(), 1},
  };
  // Usage errors exit with 2, and a payload file that cannot be read exits with 1.
  for (const Case& c : cases) EXPECT_EQ(RunMkrelease(c.args), c.exit_status) << c.what;
}

}  // namespace
}  // namespace release_test
