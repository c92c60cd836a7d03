// A new content for a file, written beside it and put in its place only when all of it reached
// the disk: a full disk, a quota or a lost server leaves the old file as it was, never a file cut
// short.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

// The calls that a replacement makes on the file system, so that a test can fail any one of them
// as a full disk does. The defaults are the system's own.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* bytes, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
};

FileCalls& SystemFileCalls();

class FileReplacement {
 public:
  // Creates the temporary file in the folder of `path` (of the file it names, when `path` is a
  // symbolic link). It does not open when `path` names anything but a regular file that may be
  // written, or when the folder takes no new file; nothing is changed then. A new file gets the
  // permission bits 0664 less the file-creation mask; an existing file keeps its own, and its
  // owner and group where the system lets them be kept.
  explicit FileReplacement(std::string path, FileCalls& calls = SystemFileCalls());
  // Removes the temporary file unless it has taken the target's place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // All of `bytes`, after what was written before. A failure sticks: later writes do nothing.
  bool Write(std::string_view bytes);
  // Flushes the temporary file to the disk, closes it and renames it over the target. True only
  // when that and every write succeeded; otherwise the target is as it was.
  bool Commit();

 private:
  bool CreateTemporary(const std::string& folder, const std::string& name);
  void Discard();

  FileCalls& calls_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
};
