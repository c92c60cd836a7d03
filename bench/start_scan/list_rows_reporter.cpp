// Preloaded into the real quorvel by bench_start_scan: each row count that the device list is
// given (the list control's SetItemCount) is appended as a line "rows N" to the file that
// QUORVEL_ROWS_REPORT names, and the control then gets the count as it would have.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kSetItemCount[] = "_ZN17wxGenericListCtrl12SetItemCountEl";

void Report(long count) {
  const char* path = std::getenv("QUORVEL_ROWS_REPORT");
  if (path == nullptr) return;
  const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[32];
  const int length = std::snprintf(line, sizeof line, "rows %ld\n", count);
  // One write of one line: the benchmark reads whole lines.
  if (write(fd, line, static_cast<std::size_t>(length)) != length) std::perror("rows report");
  close(fd);
}

}  // namespace

// The toolkit's member function by its linker name, so that nothing else of its class (such as
// its table of virtual functions) is defined here; `list` is the control.
void SetItemCount(void* list, long count) __asm__("_ZN17wxGenericListCtrl12SetItemCountEl");

void SetItemCount(void* list, long count) {
  using Real = void (*)(void*, long);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, kSetItemCount));
  Report(count);
  if (real == nullptr) {
    std::fprintf(stderr, "rows report: %s not found\n", kSetItemCount);
    std::abort();
  }
  real(list, count);
}
