// Any QD image file: open it with every output, read its code blocks to the end, read the closing
// total, close it. No read may leave its buffers and no descriptor may stay open.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rmp/qd_image.h"
#include "rmp/qd_image_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("qd-image", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  qd_id83_record id83;
  qd_id_record id5, id20;
  qd_id_list id21, id3, id6, id4;
  if (QUOR_OpenQDImageFile(path.c_str(), &id83, &id21, &id5, &id20, &id3, &id6, &id4) == 0) {
    std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
    int percent = 0;
    while (QUOR_ReadQDImageCodeBlock(block, &percent) == 0)
      if (percent < 0 || percent > 100) __builtin_trap();
    qd_read_closing_total();
    if (id21[2] > 5 || id3[2] > 5 || id6[2] > 5 || id4[2] > 5) __builtin_trap();
  }
  QUOR_CloseQDImageFile();
  close(fd);
  return 0;
}
