// Reads every flash record of a 16 MiB release file (open with its checksum, list, seek, read)
// and cats the same file to /dev/null in the same run; prints both times and their ratio.
// Goal: the reader within 3 times the plain read, its work being one pass of 32-bit sums.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "release_builder.h"
#include "rmu_file.h"
#include "temp_file.h"

extern char** environ;

namespace {

constexpr std::size_t kFileSize = 16 << 20;
constexpr int kRounds = 15;
constexpr double kGoal = 3.0;

const component kMain{SW_COMP, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 31, 0};

release_fixture::Bytes SixteenMebibyteRelease() {
  release_fixture::Release release;
  release.tree.comps = {kMain};
  release_fixture::Entry entry{0, kMain, {}, std::nullopt, std::nullopt};
  const std::size_t records = (kFileSize - 256) / MREC_SIZE;
  for (std::size_t i = 0; i < records; ++i) {
    release_fixture::Bytes data(MREC_DATA_SIZE);
    for (std::size_t b = 0; b < data.size(); ++b) data[b] = static_cast<std::uint8_t>(i + b * 31);
    entry.records.push_back({static_cast<std::uint32_t>(i * MREC_DATA_SIZE), std::move(data), 0});
  }
  release.entries.push_back(std::move(entry));
  return release_fixture::Build(release);
}

// Records read, or -1 when any step fails.
long ReadEveryRecord(const char* path) {
  std::unique_ptr<rmu_file> file;
  if (RMU_OpenFile(path, file) != RMU_OK) return -1;
  std::vector<component> list;
  if (RMU_GetCompList(*file, std::vector<component>{kMain}, list) != RMU_OK) return -1;
  long records = 0;
  for (const component& comp : list) {
    if (RMU_SeekComp(*file, comp) != RMU_OK) return -1;
    mrec rec;
    int percent = 0;
    int status = RMU_OK;
    while ((status = RMU_ReadFlashData(*file, comp, rec, percent)) == RMU_OK) ++records;
    if (status != RMU_END_OF_COMP) return -1;
  }
  return RMU_CloseFile(std::move(file)) == 0 ? records : -1;
}

bool CatToDevNull(const char* path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char cat[] = "cat";
  char* argv[] = {cat, const_cast<char*>(path), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// The best of kRounds runs, in milliseconds; negative when a run fails.
double BestMilliseconds(auto&& run) {
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    if (!run()) return -1;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  const release_fixture::Bytes bytes = SixteenMebibyteRelease();
  release_fixture::TempFile file(bytes);
  const char* path = file.path().c_str();

  long records = 0;
  const double reader = BestMilliseconds([&] { return (records = ReadEveryRecord(path)) > 0; });
  const double cat = BestMilliseconds([&] { return CatToDevNull(path); });
  if (reader < 0 || cat < 0) {
    std::fprintf(stderr, "bench_release: a run failed (reader %.3f ms, cat %.3f ms)\n", reader, cat);
    return 1;
  }
  const double ratio = reader / cat;
  std::printf("release file: %zu bytes, %ld records\n", bytes.size(), records);
  std::printf("reader (open, list, seek, read all): %.3f ms\n", reader);
  std::printf("cat to /dev/null:                    %.3f ms\n", cat);
  std::printf("ratio reader / cat: %.2f (goal: at most %.1f) %s\n", ratio, kGoal,
              ratio <= kGoal ? "met" : "NOT MET");
  return 0;
}
