// Replacing a saved file: the new content takes the old file's place only when every write, the
// flush to the disk, the close and the rename succeeded; otherwise the old file is as it was and
// no temporary file is left beside it.
#include "file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each case its own directory, made by mkdtemp under the system's temporary folder and
// removed with everything in it on destruction. path_ is set only when mkdtemp succeeds.
class Folder {
 public:
  Folder() {
    std::string name = (fs::temp_directory_path() / "replacement-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX part in place, which is why it gets the string's writable
    // buffer.
    if (mkdtemp(name.data())) path_ = name;
  }
  ~Folder() {
    std::error_code ignored;
    // The error_code overload keeps remove_all from throwing out of the destructor.
    fs::remove_all(path_, ignored);
  }
  std::string File(const char* name) const { return (path_ / name).string(); }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const char* name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Lists every entry of the directory, so a test can prove that no temporary file was left beside
  // the saved one.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  fs::path path_;
};

mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits, so the result compares with plain modes.
  return status.st_mode & 07777;
}

bool Save(const std::string& path, const std::string& content,
          FileCalls& calls = SystemFileCalls()) {
  FileReplacement file(path, calls);
  // The content goes in two writes, "ne" and "w\n" for "new\n", and the && chain runs Commit only
  // when both writes succeeded.
  return file.Write(content.substr(0, content.size() / 2)) &&
         file.Write(content.substr(content.size() / 2)) && file.Commit();
}

class FileMask {
 public:
  // umask returns the mask it replaces, and the destructor restores it so that later cases and
  // tests see the process's own mask.
  explicit FileMask(mode_t mask) : previous_(umask(mask)) {}
  ~FileMask() { umask(previous_); }

 private:
  mode_t previous_;
};

// A created file gets 0664 with the mask's bits removed: 022 gives 0644, 077 gives 0600, and 0
// gives 0664, never 0666.
TEST(FileReplacement, ANewFileGets0664LessTheFileCreationMask) {
  const struct { mode_t mask, mode; } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}, {0, 0664}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    const Folder folder;
    const FileMask mask(c.mask);
    ASSERT_TRUE(Save(folder.File("ZRB_Config.cfg"), "new content\n"));
    EXPECT_EQ(folder.Read("ZRB_Config.cfg"), "new content\n");
    EXPECT_EQ(Mode(folder.File("ZRB_Config.cfg")), c.mode);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"ZRB_Config.cfg"});
  }
}

// Replacing keeps what truncating the file in place would have kept: its permission bits.
TEST(FileReplacement, AnExistingFileGetsTheNewContentAndKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0640, 0664, 0666}) {
    SCOPED_TRACE(mode);
    const Folder folder;
    folder.Write("saved.cfg", "old content, longer than the new one\n");
    ASSERT_EQ(chmod(folder.File("saved.cfg").c_str(), mode), 0);
    ASSERT_TRUE(Save(folder.File("saved.cfg"), "new\n"));
    EXPECT_EQ(folder.Read("saved.cfg"), "new\n");
    EXPECT_EQ(Mode(folder.File("saved.cfg")), mode);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

// Only a privileged saver can keep another user's file theirs.
TEST(FileReplacement, AnotherUsersFileStaysTheirsWhenAPrivilegedUserSavesIt) {
  // Giving a file to another owner with chown needs privilege, so the test is skipped for an
  // unprivileged user.
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged user may give a file away";
  const Folder folder;
  folder.Write("theirs.cfg", "old\n");
  ASSERT_EQ(chown(folder.File("theirs.cfg").c_str(), 4321, 4322), 0);
  ASSERT_EQ(chmod(folder.File("theirs.cfg").c_str(), 0640), 0);
  ASSERT_TRUE(Save(folder.File("theirs.cfg"), "new\n"));
  struct stat status {};
  ASSERT_EQ(stat(folder.File("theirs.cfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A rename onto the link's path would replace the link itself, so the expected result requires the
// content to reach the file the link names.
TEST(FileReplacement, ASymbolicLinkStaysALinkAndTheFileItNamesGetsTheContent) {
  const Folder folder;
  folder.Write("real.cfg", "old\n");
  ASSERT_EQ(symlink("real.cfg", folder.File("link.cfg").c_str()), 0);
  ASSERT_TRUE(Save(folder.File("link.cfg"), "new\n"));
  EXPECT_TRUE(fs::is_symlink(folder.File("link.cfg")));
  EXPECT_EQ(folder.Read("real.cfg"), "new\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.cfg", "real.cfg"}));
}

TEST(FileReplacement, NothingOpensForAFolderAPipeOrAMissingFolder) {
  const Folder folder;
  ASSERT_EQ(mkdir(folder.File("folder").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
  const std::set<std::string> before = folder.Names();
  // Covers a directory, a directory with a trailing slash, a pipe, a missing parent directory, a
  // file name with a trailing slash, and an empty path. An unchanged listing shows that no
  // temporary file was made for any of them.
  for (const std::string& path :
       {folder.File("folder"), folder.File("folder") + "/", folder.File("pipe"),
        folder.File("missing/saved.cfg"), folder.File("new.cfg") + "/", std::string()}) {
    SCOPED_TRACE(path);
    FileReplacement file(path);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("text"));
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_EQ(folder.Names(), before);
}

// Fails the n-th call of one kind as a full disk or a lost server does, and writes at most
// `longest_write` bytes per call, so that the content takes several writes.
class FailingCalls : public FileCalls {
 public:
  enum class Call { open, write, sync, close, rename };
  // The default longest_write of 1 << 20 bytes leaves writes of this size whole. An answer of -1
  // is a failed write, and 0 models a write that wrote nothing.
  FailingCalls(Call call, int nth, std::size_t longest_write = 1 << 20, ssize_t answer = -1)
      : call_(call), nth_(nth), longest_write_(longest_write), answer_(answer) {}

  int Open(const char* path, int flags, mode_t mode) override {
    return Fails(Call::open) ? -1 : FileCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t size) override {
    if (Fails(Call::write)) return answer_;
    return FileCalls::Write(fd, bytes, std::min(size, longest_write_));
  }
  int Sync(int fd) override { return Fails(Call::sync) ? -1 : FileCalls::Sync(fd); }
  int Close(int fd) override {
    // A failed close still releases the descriptor.
    const int closed = FileCalls::Close(fd);
    return Fails(Call::close) ? -1 : closed;
  }
  int Rename(const char* from, const char* to) override {
    return Fails(Call::rename) ? -1 : FileCalls::Rename(from, to);
  }

 private:
  bool Fails(Call call) {
    // The || stops before ++seen_ for any other kind of call, so nth_ counts only calls of the
    // chosen kind, starting at 1, and only that one call fails. errno is EACCES for a failed open
    // and ENOSPC for every other kind.
    if (call != call_ || ++seen_ != nth_) return false;
    errno = call == Call::open ? EACCES : ENOSPC;
    return true;
  }

  Call call_;
  int nth_;
  std::size_t longest_write_;
  ssize_t answer_;
  int seen_ = 0;
};

TEST(FileReplacement, AnyFailedCallLeavesTheOldFileAsItWasAndNoTemporaryFile) {
  using Call = FailingCalls::Call;
  const struct {
    const char* name;
    FailingCalls calls;
  } cases[] = {
      {"the temporary file cannot be created", {Call::open, 1}},
      {"the first write", {Call::write, 1}},
      {"a later write, after short ones", {Call::write, 4, 5}},
      {"a write that writes nothing", {Call::write, 2, 5, 0}},
      {"the flush to the disk", {Call::sync, 1}},
      {"the close", {Call::close, 1}},
      {"the rename", {Call::rename, 1}},
  };
  // Each case is copied because the table is const while Save needs a non-const FileCalls.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder;
    folder.Write("saved.cfg", "old content\n");
    EXPECT_FALSE(Save(folder.File("saved.cfg"), std::string(100, 'n'), c.calls));
    EXPECT_EQ(folder.Read("saved.cfg"), "old content\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

TEST(FileReplacement, ShortAndInterruptedWritesGoOnUntilAllIsWritten) {
  const Folder folder;
  // The second write is interrupted by a signal before it wrote anything.
  class Interrupting : public FailingCalls {
   public:
    using FailingCalls::FailingCalls;
    ssize_t Write(int fd, const void* bytes, std::size_t size) override {
      const ssize_t written = FailingCalls::Write(fd, bytes, size);
      if (written < 0) errno = EINTR;
      return written;
    }
  } calls(FailingCalls::Call::write, 2, 3);
  ASSERT_TRUE(Save(folder.File("saved.cfg"), "a text of several short writes\n", calls));
  EXPECT_EQ(folder.Read("saved.cfg"), "a text of several short writes\n");
}

// A real file system that takes no more bytes: a file-size limit, as a quota is.
TEST(FileReplacement, AFileSizeLimitStopsTheSaveAndKeepsTheOldFile) {
  const Folder folder;
  folder.Write("saved.cfg", "old content\n");
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal ending
  // the test process.
  const auto previous_signal = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // A limit of 1000 bytes is below the 4000-byte content, so the save must fail partway through
  // writing.
  limited.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool saved = Save(folder.File("saved.cfg"), std::string(4000, 'n'));
  // The limit and the signal disposition are restored right after the save, so the reads below and
  // later tests run without them.
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previous_signal);
  EXPECT_FALSE(saved);
  EXPECT_EQ(folder.Read("saved.cfg"), "old content\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
}

}  // namespace
