// A new content for a file. Where the old file can be replaced without losing anything of it, the
// content is written beside it and put in its place only when all of it reached the disk, so that
// a full disk, a quota or a lost server leaves the old file as it was, never a file cut short.
// Where a replacement would lose something (a second hard link, an owner, a group, permission
// bits, an access-control list or another extended attribute the new file cannot be given, or a
// folder that takes no new file), the content is written into the file itself, as an editor
// saving in place does, once the disk has given room for all of it: a full disk then leaves the
// old file as it was too. Where the file system cannot reserve room, the file is written in place
// all the same, and a copy-on-write file system needs new room for the bytes it overwrites, which
// a reservation does not hold; every failure is still reported.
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
  // Room on the disk for the file's first `length` bytes, its size unchanged (fallocate with
  // FALLOC_FL_KEEP_SIZE; never glibc's posix_fallocate, which writes into the file where the
  // file system cannot reserve).
  virtual int Reserve(int fd, off_t length);
  virtual int Truncate(int fd, off_t length);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
};

FileCalls& SystemFileCalls();

class FileReplacement {
 public:
  // Follows `path` through symbolic links to the file they name (which a dangling link's save
  // creates). It does not open when that names anything but a regular file that may be written,
  // or a new file in a folder that takes one; nothing is changed then. A new file gets the
  // permission bits 0664 less the file-creation mask; an existing file keeps its own, its owner,
  // group, links and extended attributes.
  explicit FileReplacement(std::string path, FileCalls& calls = SystemFileCalls());
  // Removes the temporary file unless it has taken the target's place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool IsOpen() const { return open_; }
  // Adds `bytes` after what was written before; false when nothing opened.
  bool Write(std::string_view bytes);
  // Writes everything out. Beside the file: every write, the flush to the disk and the close of
  // the temporary file, then the rename over the target; a rename that fails writes in place
  // instead. In place: the room for the content, every write from the start of the file, the cut
  // to the content's length, the flush and the close. True only when all of it succeeded; a
  // failure before the rename, or before the first write in place, leaves the target as it was.
  bool Commit();

 private:
  bool CreateTemporary(const std::string& folder, const std::string& name);
  bool WriteAll(int fd);
  bool WriteInPlace();
  bool Reserved(int fd, off_t length);
  void Discard();

  FileCalls& calls_;
  std::string target_;
  std::string temporary_;
  std::string text_;
  int fd_ = -1;  // the temporary file's, while one is used
  bool open_ = false;
};
