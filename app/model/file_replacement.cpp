// Replacing a file through a temporary file in the same folder, which a rename puts in its place
// at once.
#include "file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr mode_t kNewFileMode = 0664;  // less the file-creation mask, which open applies
constexpr int kNameAttempts = 100;
// Of the target's name in the temporary's, so that the additions stay within a name's 255 bytes.
constexpr std::size_t kNamePrefix = 200;

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

// The file a symbolic link names; the path itself when it names nothing yet.
std::string ResolvedTarget(const std::string& path) {
  const std::unique_ptr<char, FreeDeleter> resolved(realpath(path.c_str(), nullptr));
  return resolved ? std::string(resolved.get()) : path;
}

// Whether `target` may be replaced: a new file, or a regular file that may be written, as
// truncating it in place would need; the existing file's status goes into `status`.
bool ExistingTarget(const std::string& target, std::optional<struct stat>& status) {
  const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat found {};
  const bool regular = fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
  close(fd);
  if (regular) status = found;
  return regular;
}

// Only a privileged user may give a file away; any other saver keeps at least the old group when
// it belongs to it.
void KeepOwner(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
    return;  // the saver's own user and group, as for a new file
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* bytes, std::size_t size) {
  return write(fd, bytes, size);
}
int FileCalls::Sync(int fd) { return fsync(fd); }
int FileCalls::Close(int fd) { return close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return rename(from, to); }

FileCalls& SystemFileCalls() {
  static FileCalls calls;
  return calls;
}

FileReplacement::FileReplacement(std::string path, FileCalls& calls)
    : calls_(calls), target_(ResolvedTarget(path)) {
  std::optional<struct stat> existing;
  if (target_.empty() || target_.back() == '/' || !ExistingTarget(target_, existing)) return;
  const std::size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  if (!CreateTemporary(folder, name) || !existing) return;
  // The owner first: a change of owner may clear permission bits.
  KeepOwner(fd_, *existing);
  if (fchmod(fd_, existing->st_mode & 0777) != 0) Discard();
}

FileReplacement::~FileReplacement() { Discard(); }

// A hidden name that no other file has: O_EXCL refuses an existing name, a symbolic link too.
bool FileReplacement::CreateTemporary(const std::string& folder, const std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string candidate = folder + "." + name.substr(0, kNamePrefix) + "." +
                                  std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    fd_ = calls_.Open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                      kNewFileMode);
    if (fd_ >= 0) {
      temporary_ = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool FileReplacement::Write(std::string_view bytes) {
  if (!IsOpen()) failed_ = true;
  while (!failed_ && !bytes.empty()) {
    const ssize_t written = calls_.Write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return !failed_;
}

bool FileReplacement::Commit() {
  if (!IsOpen() || failed_) {
    Discard();
    return false;
  }
  const bool synced = calls_.Sync(fd_) == 0;
  // The descriptor is gone after close, whatever it answers.
  const bool closed = calls_.Close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed || calls_.Rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void FileReplacement::Discard() {
  if (fd_ >= 0) calls_.Close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  failed_ = true;
}
