// The file readers against a plain read loop over the same file in this process (read into a
// buffer until the end, doing only the arithmetic the reader cannot avoid), each pair timed in
// turn in the same run:
// - a 16 MiB firmware release: every flash record read (open with its checksum, list, seek,
//   read). The file's checksum is verified when it opens and each record's when it is read, so
//   every byte is read and summed twice; the plain loop reads and sums the file twice too. Goal:
//   within 1.3 times that loop.
// - a damaged 16 MiB release whose tree is nothing but empty nodes (two million of them): opened
//   and listed, which refuses it. Goal: within 3 times a plain read, and a process that does it
//   peaks at no more than twice the file in resident memory.
// - a 16 MiB QD image file (qd_image_bench.cpp).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "plain_read.h"
#include "qd_image_bench.h"
#include "records/rmu_file.h"
#include "release_builder.h"
#include "temp_file.h"
#include "timing.h"

extern char** environ;

namespace {

constexpr std::size_t kFileSize = 16 << 20;
constexpr double kRecordsTimeGoal = 1.3;
constexpr double kTreeTimeGoal = 3.0;
constexpr double kMemoryGoal = 2.0;
constexpr char kOpenAndListOption[] = "--open-and-list";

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

// A root with 65,535 children of 31 empty children each: 8 bytes per node, 16 MiB in all. The
// children are copied in as bytes, since a described tree of that size would itself take a
// quarter of a gigabyte.
release_fixture::Bytes EmptyNodeTree() {
  release_fixture::Bytes file = release_fixture::Build(release_fixture::Release{});
  constexpr std::size_t kRootChildCount = RMU_TREE_OFFSET + 6;  // after type, count and gate
  file[kRootChildCount] = 0xFF;
  file[kRootChildCount + 1] = 0xFF;
  release_fixture::Node child;
  child.children.resize(31);
  const release_fixture::Bytes one = release_fixture::EncodeNode(child);
  release_fixture::Bytes children;
  children.reserve(one.size() * 0xFFFF);
  for (int i = 0; i < 0xFFFF; ++i) children.insert(children.end(), one.begin(), one.end());
  file.insert(file.begin() + RMU_TREE_OFFSET + 8, children.begin(), children.end());
  release_fixture::Seal(file);
  return file;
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

// The status of RMU_GetCompList on the opened file, or -1 when it does not open.
int OpenAndList(const char* path) {
  std::unique_ptr<rmu_file> file;
  if (RMU_OpenFile(path, file) != RMU_OK) return -1;
  std::vector<component> list;
  const int status = RMU_GetCompList(*file, std::vector<component>{kMain}, list);
  RMU_CloseFile(std::move(file));
  return status;
}

// Runs a program to its end; whether it succeeded.
bool Run(std::vector<std::string> args, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// This process's peak resident memory in bytes (VmHWM), or -1. The accounting of a spawned
// child would start from its parent's, which holds the test files.
long OwnPeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024L;
  return -1;
}

// The peak resident memory of a new process that opens and lists the file, or -1.
long PeakMemoryOfOpening(const char* self, const std::string& path) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const bool done = Run({self, kOpenAndListOption, path}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char text[32] = {};
  const ssize_t n = read(out[0], text, sizeof text - 1);
  close(out[0]);
  return done && n > 0 ? std::atol(text) : -1;
}

bool FirmwareRelease(const char*) {
  const release_fixture::Bytes bytes = SixteenMebibyteRelease();
  release_fixture::TempFile file(bytes);
  const char* path = file.path().c_str();
  long records = 0;
  const BestTimes times = BestOfRunsInTurn([&] { return (records = ReadEveryRecord(path)) > 0; },
                                           [&] { return PlainReads(path, 2, 0); });
  std::printf("release file: %zu bytes, %ld records\n", bytes.size(), records);
  return ReportRatio("reader (open, list, seek, read all):",
                     "plain read loop (64 KiB, summed twice):", times, kRecordsTimeGoal);
}

bool EmptyNodeFile(const char* self) {
  const release_fixture::Bytes bytes = EmptyNodeTree();
  release_fixture::TempFile file(bytes);
  const char* path = file.path().c_str();
  int status = 0;
  const BestTimes times = BestOfRunsInTurn([&] { return (status = OpenAndList(path)) >= 0; },
                                           [&] { return PlainReads(path, 0, 1); });
  std::printf("\nempty-node tree: %zu bytes, listing gives status %d\n", bytes.size(), status);
  const bool fast = ReportRatio("reader (open, list):", "plain read loop (64 KiB, once):", times,
                                kTreeTimeGoal);
  const long idle = PeakMemoryOfOpening(self, "/dev/null");
  const long peak = PeakMemoryOfOpening(self, file.path());
  if (idle < 0 || peak < 0) {
    std::fprintf(stderr, "bench_release: the measured process failed\n");
    return false;
  }
  const double share = static_cast<double>(peak) / static_cast<double>(bytes.size());
  std::printf("peak resident memory of a process that opens and lists it: %.1f MB "
              "(without the file: %.1f MB)\n", peak / 1e6, idle / 1e6);
  std::printf("peak / file size: %.2f (goal: at most %.1f) %s\n", share, kMemoryGoal,
              Verdict(share <= kMemoryGoal));
  return fast && share <= kMemoryGoal;
}

}  // namespace

int main(int argc, char** argv) {
  // The process whose memory is measured: it opens and lists one file and ends.
  if (argc == 3 && std::strcmp(argv[1], kOpenAndListOption) == 0) {
    OpenAndList(argv[2]);
    std::printf("%ld\n", OwnPeakMemory());
    return 0;
  }
  const bool firmware = FirmwareRelease(argv[0]);
  const bool empty_nodes = EmptyNodeFile(argv[0]);
  const bool qd_image = QdImageFile();
  return firmware && empty_nodes && qd_image ? 0 : 1;
}
