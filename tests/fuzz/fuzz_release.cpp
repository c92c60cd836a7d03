// Fuzzes the release-file reader: the input is a release file, read in the firmware update's
// calling order (open, list for a fixed device, seek and read every listed component, close).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records/byte_order.h"
#include "records/file_io.h"
#include "records/rmu_file.h"
#include "records/word_sum.h"

namespace {

// Hardware, product, main firmware and boot block, as a device reports them.
const component kDevice[] = {
    {HW_COMP, 0, HW_COMP_RQN_REVB, HW_LAYO_VASKEL, HW_STUF_01, 0, 42},
    {PR_COMP, 0, PR_COMP_STATION_ADAP, PR_VEND_TORWEND, PR_OPTN_NONE, 0, 0},
    {SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 31, 0},
    {SW_COMP, 0, SW_COMP_302_BOOT, SW_COPT_BOOT_NONE, 1, 0, 0},
};

void ReadComponent(rmu_file& file, const component& comp) {
  if (RMU_SeekComp(file, comp) != RMU_OK) return;
  mrec rec;
  int percent = 0;
  while (RMU_ReadFlashData(file, comp, rec, percent) == RMU_OK) {
  }
}

void RunCallingOrder(bytes::In release) {
  // The reader opens files by path; an anonymous memory file gives the input one.
  fileio::unique_fd memory(memfd_create("release", MFD_CLOEXEC));
  if (!memory.valid() || fileio::write_full(memory.get(), release) != release.size()) return;
  const std::string path = "/proc/self/fd/" + std::to_string(memory.get());

  std::unique_ptr<rmu_file> file;
  if (RMU_OpenFile(path.c_str(), file) != RMU_OK) return;
  std::vector<component> list;
  if (RMU_GetCompList(*file, kDevice, list) == RMU_OK)
    for (const component& comp : list) ReadComponent(*file, comp);
  RMU_CloseFile(std::move(file));
}

// The input with a length field and checksum that match it, so that mutations of the tree, the
// entries and the records get past the header instead of ending at the checksum.
std::vector<std::uint8_t> WithHeaderFixed(bytes::In input) {
  std::vector<std::uint8_t> fixed(input.begin(), input.end());
  const bytes::Out out(fixed);
  bytes::put32(out, 16, static_cast<std::uint32_t>(fixed.size()));
  bytes::put32(out, 20, be_word_sum(out.subspan(RMU_HEADER_SIZE)));
  return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bytes::In input(data, size);
  RunCallingOrder(input);
  if (size >= RMU_HEADER_SIZE) RunCallingOrder(WithHeaderFixed(input));
  return 0;
}
