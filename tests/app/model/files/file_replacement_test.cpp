// Replacing a saved file: the new content takes the old file's place only when every write, the
// flush to the disk, the close and the rename succeeded; otherwise the old file is as it was and
// no temporary file is left beside it. Where a replacement would lose something of the old file
// (a link, an owner, an attribute, a folder that takes no new file, a rename that fails), the
// content is written in place, and a failure there is still reported.
#include "model/files/file_replacement.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    // mkdtemp replaces the six trailing X characters in place, so the template is kept in a
    // mutable string and passed through data(). Each test case gets a fresh folder, so Names()
    // sees only what that case made.
    std::string name = (fs::temp_directory_path() / "replacement-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  // The error_code overload keeps the destructor from throwing even when something in the folder
  // cannot be removed.
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // File("") gives the folder's own path with a trailing separator, as in
  // "/tmp/replacement-ab12cd/". Later tests use it to chmod the folder and to mount over it.
  std::string File(const char* name) const { return (path_ / name).string(); }
  // Opens the file in binary and truncates it before writing. The tests use it to lay down the old
  // content that a save must then replace or keep.
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // Reads the whole file byte for byte. A file that does not exist reads as an empty string,
  // because the stream never opens.
  std::string Read(const char* name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Lists only the folder's direct entries. Comparing them to the expected set shows that no
  // temporary file was left beside the saved one.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
      names.insert(entry.path().filename().string());
    return names;
  }

 private:
  fs::path path_;
};

// stat follows symbolic links, so a link reports the mode of the file it names. The 07777 mask
// drops the file-type bits, so a regular file with 0100644 gives 0644.
mode_t Mode(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// Splits the content into two Writes so that each save takes more than one write before Commit:
// "new\n" goes as "ne" then "w\n", and 13 bytes go as 6 then 7. Because of the short-circuit &&, a
// failed Write skips the rest and Commit is never called.
bool Save(const std::string& path, const std::string& content,
          FileCalls& calls = SystemFileCalls()) {
  FileReplacement file(path, calls);
  return file.Write(content.substr(0, content.size() / 2)) &&
         file.Write(content.substr(content.size() / 2)) && file.Commit();
}

// Sets the process's file-creation mask for a scope. umask returns the previous mask, which the
// destructor puts back.
class FileMask {
 public:
  explicit FileMask(mode_t mask) : previous_(umask(mask)) {}
  ~FileMask() { umask(previous_); }

 private:
  mode_t previous_;
};

TEST(FileReplacement, ANewFileGets0664LessTheFileCreationMask) {
  // Each mode is 0664 with the mask's bits cleared: 0664 & ~022 = 0644, 0664 & ~077 = 0600, and a
  // mask of 0 leaves 0664.
  const struct { mode_t mask, mode; } cases[] = {{022, 0644}, {002, 0664}, {077, 0600}, {0, 0664}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    const Folder folder;
    // The mask is declared after the folder, so it is restored before the folder is removed.
    const FileMask mask(c.mask);
    ASSERT_TRUE(Save(folder.File("ZRB_Config.cfg"), "new content\n"));
    EXPECT_EQ(folder.Read("ZRB_Config.cfg"), "new content\n");
    EXPECT_EQ(Mode(folder.File("ZRB_Config.cfg")), c.mode);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"ZRB_Config.cfg"});
  }
}

// Replacing keeps what truncating the file in place would have kept: its permission bits.
TEST(FileReplacement, AnExistingFileGetsTheNewContentAndKeepsItsPermissions) {
  // 0666 is more than a new file's default of 0664 gives. Keeping it shows that the old file's
  // bits are carried over rather than recreated.
  for (const mode_t mode : {0600, 0640, 0664, 0666}) {
    SCOPED_TRACE(mode);
    const Folder folder;
    // The old content is longer than the new one, so any leftover tail of it would show in the
    // read below.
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
  // Only a privileged process may chown a file to another owner, so other users skip the test.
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

TEST(FileReplacement, ASymbolicLinkStaysALinkAndTheFileItNamesGetsTheContent) {
  const Folder folder;
  folder.Write("real.cfg", "old\n");
  // The link target is relative and resolves inside the folder. The save goes through link.cfg,
  // and link.cfg must not be replaced by a regular file.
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
  // Each path must fail to open: a folder, a folder with a trailing slash, a pipe, a file under a
  // missing folder, a new name with a trailing slash, and the empty path.
  for (const std::string& path :
       {folder.File("folder"), folder.File("folder") + "/", folder.File("pipe"),
        folder.File("missing/saved.cfg"), folder.File("new.cfg") + "/", std::string()}) {
    SCOPED_TRACE(path);
    FileReplacement file(path);
    // On an unopened replacement, Write and Commit must both report failure too. The before/after
    // name check shows that nothing was created.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("text"));
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_EQ(folder.Names(), before);
}

// Fails the n-th call of one kind (or of several kinds) as a full disk or a lost server does, and
// writes at most `longest_write` bytes per call, so that the content takes several writes.
class FailingCalls : public FileCalls {
 public:
  // The enumerators index seen_, so there must be exactly as many of them as seen_ has slots (7).
  enum class Call { open, write, reserve, truncate, sync, close, rename };
  struct Failure {
    Call call;
    int nth;
    int error = 0;  // errno; 0 for the call's usual one
  };
  // The default cap of 1 << 20 bytes splits none of these tests' writes. answer is what a failed
  // write returns: -1 for an error, or 0 for a write that wrote nothing.
  FailingCalls(Call call, int nth, std::size_t longest_write = 1 << 20, ssize_t answer = -1)
      : FailingCalls({{call, nth}}, longest_write, answer) {}
  FailingCalls(std::vector<Failure> failures, std::size_t longest_write = 1 << 20,
               ssize_t answer = -1)
      : failures_(std::move(failures)), longest_write_(longest_write), answer_(answer) {}

  int Open(const char* path, int flags, mode_t mode) override {
    return Fails(Call::open) ? -1 : FileCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* bytes, std::size_t size) override {
    if (Fails(Call::write)) return answer_;
    // Capping the size forces short writes. With longest_write 5, a 50-byte half of a 100-byte
    // content takes ten write calls.
    return FileCalls::Write(fd, bytes, std::min(size, longest_write_));
  }
  int Reserve(int fd, off_t length) override {
    return Fails(Call::reserve) ? -1 : FileCalls::Reserve(fd, length);
  }
  int Truncate(int fd, off_t length) override {
    return Fails(Call::truncate) ? -1 : FileCalls::Truncate(fd, length);
  }
  int Sync(int fd) override { return Fails(Call::sync) ? -1 : FileCalls::Sync(fd); }
  int Close(int fd) override {
    // A failed close still releases the descriptor.
    const int closed = FileCalls::Close(fd);
    // The real close always runs first, so even a reported failure releases the descriptor and
    // leaks none.
    return Fails(Call::close) ? -1 : closed;
  }
  int Rename(const char* from, const char* to) override {
    return Fails(Call::rename) ? -1 : FileCalls::Rename(from, to);
  }

 private:
  // Counts every call of that kind, starting at 1, whether or not it fails. {write, 4, 5} lets
  // three 5-byte writes through and fails the fourth. The errno set is the case's own, or else
  // EACCES for open and ENOSPC for the other calls.
  bool Fails(Call call) {
    const int seen = ++seen_[static_cast<std::size_t>(call)];
    for (const Failure& failure : failures_)
      if (failure.call == call && failure.nth == seen) {
        errno = failure.error != 0 ? failure.error : call == Call::open ? EACCES : ENOSPC;
        return true;
      }
    return false;
  }

  std::vector<Failure> failures_;
  std::size_t longest_write_;
  ssize_t answer_;
  // One zero-initialised counter per Call kind. These counters are the state that makes each
  // FailingCalls usable for only one save.
  std::array<int, 7> seen_{};
};

TEST(FileReplacement, AnyFailedCallLeavesTheOldFileAsItWasAndNoTemporaryFile) {
  using Call = FailingCalls::Call;
  const struct {
    const char* name;
    FailingCalls calls;
  } cases[] = {
      {"the first write", {Call::write, 1}},
      {"a later write, after short ones", {Call::write, 4, 5}},
      {"a write that writes nothing", {Call::write, 2, 5, 0}},
      {"the flush to the disk", {Call::sync, 1}},
      {"the close", {Call::close, 1}},
  };
  // Each case is copied: cases is const, while Save needs a non-const FileCalls, and the copy
  // gives every run fresh counters.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder;
    folder.Write("saved.cfg", "old content\n");
    // 100 bytes go as two 50-byte writes. Whichever call fails, the save must report false, keep
    // the old bytes and leave no extra name.
    EXPECT_FALSE(Save(folder.File("saved.cfg"), std::string(100, 'n'), c.calls));
    EXPECT_EQ(folder.Read("saved.cfg"), "old content\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

TEST(FileReplacement, WhereNoTemporaryFileCanTakeTheFilesPlaceTheTextIsWrittenInPlace) {
  using Call = FailingCalls::Call;
  const struct {
    const char* name;
    FailingCalls calls;
    bool saved;
  } cases[] = {
      {"the folder takes no new file", {Call::open, 1}, true},
      {"the rename fails", {Call::rename, 1}, true},
      {"... and then the file cannot be opened", {{{Call::open, 1}, {Call::open, 2}}}, false},
      {"... and then a write fails", {{{Call::open, 1}, {Call::write, 2}}, 5}, false},
      {"... and then the flush fails", {{{Call::rename, 1}, {Call::sync, 2}}}, false},
      {"... and then the close fails", {{{Call::rename, 1}, {Call::close, 2}}}, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder;
    folder.Write("saved.cfg", "old content\n");
    const std::string content(100, 'n');
    EXPECT_EQ(Save(folder.File("saved.cfg"), content, c.calls), c.saved);
    // A failed in-place save checks no content, since a partly overwritten file promises neither
    // the old nor the new text. Only the names are checked.
    if (c.saved) {
      EXPECT_EQ(folder.Read("saved.cfg"), content);
    }
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

// In place, the disk first gives room for the whole content; a full disk refuses it and the old
// file stays whole. A file system that cannot reserve room is written as before.
TEST(FileReplacement, InPlaceTheOldFileIsOverwrittenOnlyOnceRoomForTheContentIsThere) {
  using Call = FailingCalls::Call;
  const std::string old_content = "an old content, longer than the new one, ";
  // The new content is shorter than the old, so the in-place write must also cut the file to 25
  // bytes.
  const std::string content(25, 'n');
  const struct {
    const char* name;
    FailingCalls calls;
    bool saved;
    std::optional<std::string> after;  // none where a failed save promises neither content
  } cases[] = {
      {"a full disk: no room, and the second write would fail",
       {{{Call::open, 1}, {Call::reserve, 1}, {Call::write, 2}}, 5},
       false,
       old_content},
      {"a file system that cannot reserve room",
       {{{Call::open, 1}, {Call::reserve, 1, EOPNOTSUPP}}},
       true,
       content},
      {"the content in short writes over a longer old one", {Call::open, 1, 5}, true, content},
      {"the cut to the new length fails", {{{Call::open, 1}, {Call::truncate, 1}}}, false, {}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    const Folder folder;
    folder.Write("saved.cfg", old_content);
    EXPECT_EQ(Save(folder.File("saved.cfg"), content, c.calls), c.saved);
    // The truncate case carries no expected content, so only the result and the names are checked.
    if (c.after) {
      EXPECT_EQ(folder.Read("saved.cfg"), *c.after);
    }
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

// In a mount namespace of its own: a file system of two pages, one taken by another file and one
// by the saved file, which has a second name, so that it is written in place. What differs from
// the expected goes into the report; 77 where no such file system can be made.
int SaveOnAFullFileSystem(const Folder& folder, int report) {
  // Anything written to the report pipe counts as a failure in the parent.
  auto say = [&](const std::string& text) { return write(report, text.data(), text.size()); };
  // unshare gives the child its own mount table. Making "/" recursively private keeps the new
  // mount from reaching the parent. The 8k tmpfs mounted over the folder holds two 4096-byte
  // pages. Any failure here, such as missing privilege, exits with 77.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", folder.File("").c_str(), "tmpfs", 0, "size=8k") != 0) {
    say(std::string("no private file system here: ") + std::strerror(errno));
    return 77;
  }
  // 6000 bytes need both pages. With other.cfg holding one of them, the first save cannot fit.
  const std::string old_content(1000, 'o'), content(6000, 'n');
  folder.Write("other.cfg", std::string(4096, 'x'));
  folder.Write("old.cfg", old_content);
  // The second name gives the file two links, so the save writes in place rather than through a
  // temporary file.
  if (link(folder.File("old.cfg").c_str(), folder.File("second name.cfg").c_str()) != 0)
    say("no second name; ");
  // The save must fail, and the loop below checks that both names still hold the 1000 old bytes.
  if (Save(folder.File("old.cfg"), content)) say("saved on a full disk; ");
  for (const char* name : {"old.cfg", "second name.cfg"})
    if (folder.Read(name) != old_content)
      say(std::string(name) + " holds " + std::to_string(folder.Read(name).size()) + " bytes; ");
  // Freeing other.cfg's page gives room. The second save must then succeed and be seen through the
  // other name.
  unlink(folder.File("other.cfg").c_str());
  if (!Save(folder.File("old.cfg"), content)) say("not saved with room; ");
  if (folder.Read("second name.cfg") != content) say("the second name does not see it; ");
  return 0;
}

TEST(FileReplacement, AFullFileSystemLeavesAFileWrittenInPlaceWhole) {
  const Folder folder;
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  // The mount change is made in a forked child so the test process's view of the file system stays
  // as it was. _exit skips destructors, so the child's copy of Folder does not remove the folder.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    _exit(SaveOnAFullFileSystem(folder, report[1]));
  }
  // The parent closes its write end so that read returns 0 once the child exits.
  close(report[1]);
  std::string said;
  std::array<char, 256> part;
  for (ssize_t n; (n = read(report[0], part.data(), part.size())) > 0;) said.append(part.data(), n);
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 77 means the child could not make the file system, so the test is skipped with the child's
  // message.
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << said;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(said, "");
}

TEST(FileReplacement, AHardLinkedFileIsWrittenInPlaceSoThatEveryNameSeesTheNewContent) {
  const Folder folder;
  folder.Write("saved.cfg", "old\n");
  ASSERT_EQ(link(folder.File("saved.cfg").c_str(), folder.File("other name.cfg").c_str()), 0);
  ASSERT_TRUE(Save(folder.File("saved.cfg"), "new\n"));
  EXPECT_EQ(folder.Read("other name.cfg"), "new\n");
  struct stat status {};
  ASSERT_EQ(stat(folder.File("saved.cfg").c_str(), &status), 0);
  // A link count of 2 shows that the same file was written, not replaced by a new one.
  EXPECT_EQ(status.st_nlink, 2u);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"saved.cfg", "other name.cfg"}));
}

// An access-control list is an extended attribute: "system.posix_acl_access".
std::vector<char> AccessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
  // Builds the raw attribute value: a 4-byte version, then per entry a 2-byte tag, 2-byte
  // permissions and a 4-byte id. put writes the low byte first.
  std::vector<char> bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  put(2, 4);  // the version, little-endian as the kernel keeps it
  for (const auto& [tag, permissions, id] : entries) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return bytes;
}

// A 1024-byte buffer holds the small values used here. A missing attribute gives nullopt, and
// resize trims the value to the bytes actually returned.
std::optional<std::vector<char>> Attribute(const std::string& path, const char* name) {
  std::vector<char> value(1024);
  const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

TEST(FileReplacement, ExtendedAttributesAndAnAccessControlListAreKept) {
  constexpr std::uint32_t kUserObject = 1, kUser = 2, kGroupObject = 4, kMask = 0x10,
                          kOther = 0x20, kNobody = 0xFFFFFFFF;
  // The entries give the owner read and write, user 4321 read, the group and the mask read, and
  // others nothing.
  const std::vector<char> access_list =
      AccessList({{kUserObject, 6, kNobody}, {kUser, 4, 4321}, {kGroupObject, 4, kNobody},
                  {kMask, 4, kNobody}, {kOther, 0, kNobody}});
  const std::vector<char> note = {'k', 'e', 'p', 't'};
  const struct {
    const char* name;
    const std::vector<char>* value;
  } attributes[] = {{"user.comment", &note}, {"system.posix_acl_access", &access_list}};
  for (const auto& attribute : attributes) {
    SCOPED_TRACE(attribute.name);
    const Folder folder;
    folder.Write("saved.cfg", "old\n");
    const std::string path = folder.File("saved.cfg");
    if (setxattr(path.c_str(), attribute.name, attribute.value->data(), attribute.value->size(),
                 0) != 0) {
      // Only ENOTSUP is tolerated. That attribute is then skipped with a note rather than failing
      // the test.
      ASSERT_TRUE(errno == ENOTSUP) << std::strerror(errno);
      std::cout << "the file system here takes no " << attribute.name << '\n';
      continue;
    }
    const std::optional<std::vector<char>> before = Attribute(path, attribute.name);
    // The mode is taken after the attribute is set, since setting an access list also sets the
    // permission bits.
    const mode_t mode = Mode(path);
    ASSERT_TRUE(Save(path, "new\n"));
    EXPECT_EQ(folder.Read("saved.cfg"), "new\n");
    EXPECT_EQ(Attribute(path, attribute.name), before);
    EXPECT_EQ(Mode(path), mode);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
  }
}

// A saver who may write another user's file but not give a file away writes it in place, so that
// it stays the other user's.
TEST(FileReplacement, AnotherUsersFileWrittenByAnUnprivilegedSaverStaysTheirs) {
  if (geteuid() != 0) GTEST_SKIP() << "making another user's file takes a privileged user";
  const Folder folder;
  const std::string path = folder.File("theirs.cfg");
  folder.Write("theirs.cfg", "old\n");
  ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
  // 0666 lets any user write the file, and 0777 lets the unprivileged child create files in the
  // folder. The choice to write in place must therefore come from the file's owner, not from
  // missing permission.
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.File("").c_str(), 0777), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const gid_t groups[] = {65534};
    // The groups are dropped before the user id, because after setuid the process may no longer
    // change its groups.
    const bool unprivileged = setgroups(1, groups) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
    // The exit code is 1 if dropping privileges failed or the save failed.
    _exit(unprivileged && Save(path, "new\n") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat saved {};
  ASSERT_EQ(stat(path.c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, 4321u);
  EXPECT_EQ(saved.st_gid, 4322u);
  EXPECT_EQ(saved.st_mode & 07777, 0666u);
  EXPECT_EQ(folder.Read("theirs.cfg"), "new\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"theirs.cfg"});
}

TEST(FileReplacement, ADanglingSymbolicLinkCreatesTheFileItNames) {
  const Folder folder;
  ASSERT_EQ(mkdir(folder.File("real").c_str(), 0755), 0);
  // The save goes through a chain of two links that ends at a missing file in real/. It must
  // create real/new.cfg and leave both links as links.
  ASSERT_EQ(symlink("real/new.cfg", folder.File("link.cfg").c_str()), 0);
  ASSERT_EQ(symlink("link.cfg", folder.File("link to link.cfg").c_str()), 0);
  ASSERT_TRUE(Save(folder.File("link to link.cfg"), "new\n"));
  EXPECT_TRUE(fs::is_symlink(folder.File("link.cfg")));
  EXPECT_TRUE(fs::is_symlink(folder.File("link to link.cfg")));
  EXPECT_EQ(folder.Read("real/new.cfg"), "new\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"link.cfg", "link to link.cfg", "real"}));
}

TEST(FileReplacement, ShortAndInterruptedWritesGoOnUntilAllIsWritten) {
  const Folder folder;
  // The second write is interrupted by a signal before it wrote anything.
  class Interrupting : public FailingCalls {
   public:
    using FailingCalls::FailingCalls;
    ssize_t Write(int fd, const void* bytes, std::size_t size) override {
      const ssize_t written = FailingCalls::Write(fd, bytes, size);
      // A failed write is turned into EINTR, which the replacement must retry. With longest_write
      // 3, the rest of the text also goes in short writes.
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
  // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
  // process.
  const auto previous_signal = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // The soft limit is 1000 bytes, and the 4000-byte content exceeds it.
  limited.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool saved = Save(folder.File("saved.cfg"), std::string(4000, 'n'));
  // The limit and the signal are restored before the checks, so later tests run without them.
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previous_signal);
  EXPECT_FALSE(saved);
  EXPECT_EQ(folder.Read("saved.cfg"), "old content\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"saved.cfg"});
}

}  // namespace
