// A temporary directory for one test, removed with everything in it; optionally the working
// directory while it lives.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace guitest {

class ScratchDir {
 public:
  enum class Cwd { keep, enter };
  explicit ScratchDir(Cwd cwd = Cwd::keep);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes `bytes` to the file `name` inside and answers its path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  // Writes an executable shell script.
  std::filesystem::path WriteScript(std::string_view name, std::string_view body) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_cwd_;
};

// The whole content of a file, or empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace guitest
