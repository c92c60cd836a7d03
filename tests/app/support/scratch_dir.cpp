// Temporary test directories.
#include "scratch_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace guitest {

// Names of digits and lower-case letters only: the toolkit lower-cases the open commands it reads
// from desktop entries, so a viewer under a mixed-case directory would not be found.
ScratchDir::ScratchDir(Cwd cwd) {
  static int made = 0;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::temp_directory_path() /
        ("quorvel-test-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    if (mkdir(candidate.c_str(), 0700) == 0) path_ = candidate;
  }
  if (cwd == Cwd::enter && !path_.empty()) {
    previous_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!previous_cwd_.empty()) std::filesystem::current_path(previous_cwd_, ignored);
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::filesystem::path ScratchDir::WriteScript(std::string_view name, std::string_view body) const {
  const std::filesystem::path file = Write(name, "#!/bin/sh\n" + std::string(body));
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  return file;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace guitest
