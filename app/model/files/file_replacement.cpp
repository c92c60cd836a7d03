// Replacing a file through a temporary file in the same folder, which a rename puts in its place
// at once, or writing it in place where a replacement would lose something of the old file.
#include "model/files/file_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr mode_t kNewFileMode = 0664;  // less the file-creation mask, which open applies
constexpr mode_t kModeBits = 07777;
constexpr int kNameAttempts = 100;
// Of the target's name in the temporary's, so that the additions stay within a name's 255 bytes.
constexpr std::size_t kNamePrefix = 200;
// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a symbolic link names, through every further link; for a link that names nothing yet,
// the path it names, so that saving creates that file and the link stays.
std::string FollowedPath(const std::string& path) {
  if (const std::unique_ptr<char, FreeDeleter> resolved(realpath(path.c_str(), nullptr)); resolved)
    return resolved.get();
  std::string followed = path;
  for (int link = 0; link < kMostLinks; ++link) {
    std::string named(PATH_MAX, '\0');
    const ssize_t length = readlink(followed.c_str(), named.data(), named.size());
    if (length < 0 || static_cast<std::size_t>(length) >= named.size()) return followed;
    named.resize(static_cast<std::size_t>(length));
    followed = named.starts_with('/') ? named : FolderOf(followed) + named;
  }
  return followed;
}

// Whether `target` may be written: a new file, or a regular file that may be written, as
// truncating it in place would need; the existing file's status goes into `status`.
bool WritableTarget(const std::string& target, std::optional<struct stat>& status) {
  const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat found {};
  const bool regular = fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
  close(fd);
  if (regular) status = found;
  return regular;
}

using Attributes = std::map<std::string, std::vector<char>>;

// Every extended attribute of a file (its access-control list among them); none when it cannot
// be read whole. A file system without extended attributes gives the empty set.
template <class List, class Get>
std::optional<Attributes> ReadAttributes(List list, Get get) {
  const ssize_t names_size = list(nullptr, 0);
  if (names_size < 0 && errno == ENOTSUP) return Attributes{};
  if (names_size < 0) return std::nullopt;
  std::vector<char> names(static_cast<std::size_t>(names_size));
  if (list(names.data(), names.size()) != names_size) return std::nullopt;
  Attributes attributes;
  for (std::size_t at = 0; at < names.size();) {
    const std::string name(names.data() + at);
    at += name.size() + 1;
    const ssize_t size = get(name.c_str(), nullptr, 0);
    if (size < 0) return std::nullopt;
    std::vector<char> value(static_cast<std::size_t>(size));
    if (get(name.c_str(), value.data(), value.size()) != size) return std::nullopt;
    attributes.emplace(name, std::move(value));
  }
  return attributes;
}

std::optional<Attributes> PathAttributes(const std::string& path) {
  return ReadAttributes(
      [&](char* names, std::size_t size) { return llistxattr(path.c_str(), names, size); },
      [&](const char* name, void* value, std::size_t size) {
        return lgetxattr(path.c_str(), name, value, size);
      });
}

std::optional<Attributes> FileAttributes(int fd) {
  return ReadAttributes(
      [&](char* names, std::size_t size) { return flistxattr(fd, names, size); },
      [&](const char* name, void* value, std::size_t size) {
        return fgetxattr(fd, name, value, size);
      });
}

// Gives the temporary file the old file's owner, group, permission bits and extended attributes;
// true only when it then holds all of them and nothing more, which only a privileged saver can
// make true of another user's file. The owner first: a change of owner may clear permission bits.
bool CarryOver(int fd, const std::string& target, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  if (fchmod(fd, old.st_mode & kModeBits) != 0) return false;
  const std::optional<Attributes> wanted = PathAttributes(target);
  const std::optional<Attributes> inherited = FileAttributes(fd);
  if (!wanted || !inherited) return false;
  for (const auto& [name, value] : *inherited)
    if (!wanted->contains(name) && fremovexattr(fd, name.c_str()) != 0) return false;
  for (const auto& [name, value] : *wanted)
    if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  struct stat now {};
  return fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & kModeBits) == (old.st_mode & kModeBits) && FileAttributes(fd) == wanted;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* bytes, std::size_t size) {
  return write(fd, bytes, size);
}
int FileCalls::Reserve(int fd, off_t length) {
  return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
}
int FileCalls::Truncate(int fd, off_t length) { return ftruncate(fd, length); }
int FileCalls::Sync(int fd) { return fsync(fd); }
int FileCalls::Close(int fd) { return close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return rename(from, to); }

FileCalls& SystemFileCalls() {
  static FileCalls calls;
  return calls;
}

FileReplacement::FileReplacement(std::string path, FileCalls& calls)
    : calls_(calls), target_(FollowedPath(path)) {
  std::optional<struct stat> existing;
  if (target_.empty() || target_.back() == '/' || !WritableTarget(target_, existing)) return;
  const std::string folder = FolderOf(target_);
  const bool temporary = CreateTemporary(folder, target_.substr(folder.size()));
  // A new file needs the folder to take one; an existing file can always be written in place.
  open_ = temporary || existing;
  if (temporary && existing && (existing->st_nlink != 1 || !CarryOver(fd_, target_, *existing)))
    Discard();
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
  if (open_) text_ += bytes;
  return open_;
}

bool FileReplacement::WriteAll(int fd) {
  std::string_view bytes = text_;
  while (!bytes.empty()) {
    const ssize_t written = calls_.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool FileReplacement::Commit() {
  if (!open_) return false;
  open_ = false;
  if (temporary_.empty()) return WriteInPlace();
  const bool written = WriteAll(fd_) && calls_.Sync(fd_) == 0;
  // The descriptor is gone after close, whatever it answers.
  const bool closed = calls_.Close(fd_) == 0;
  fd_ = -1;
  if (!written || !closed) {
    Discard();
    return false;
  }
  if (calls_.Rename(temporary_.c_str(), target_.c_str()) == 0) {
    temporary_.clear();
    return true;
  }
  Discard();
  return WriteInPlace();
}

// The old content stays until the room for the new one is there: then it is overwritten from the
// start and cut to the new length.
bool FileReplacement::WriteInPlace() {
  const int fd = calls_.Open(target_.c_str(),
                             O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return false;
  const auto length = static_cast<off_t>(text_.size());
  const bool written = Reserved(fd, length) && WriteAll(fd) &&
                       calls_.Truncate(fd, length) == 0 && calls_.Sync(fd) == 0;
  return calls_.Close(fd) == 0 && written;
}

// A file system that cannot reserve room (EOPNOTSUPP) is written without, as before; refusing it
// would refuse saves that work. Nothing needs room for an empty content.
bool FileReplacement::Reserved(int fd, off_t length) {
  return length == 0 || calls_.Reserve(fd, length) == 0 || errno == EOPNOTSUPP;
}

void FileReplacement::Discard() {
  if (fd_ >= 0) calls_.Close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}
