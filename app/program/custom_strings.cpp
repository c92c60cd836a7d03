// Reading custom.txt into the branding texts.
#include "program/custom_strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "pages/branding.h"
#include "windows/device_texts.h"

namespace {

struct CustomKey {
  std::string_view line;
  wxString* text;
};

const CustomKey custom_keys[] = {
    {"LIST TITLE", &unitListTitle},
    {"COMPANY NAME", &companyName},
    {"URL", &companyURL},
    {"UTILITY NAME", &utilityName},
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The regular file at `path`, opened for reading; none for anything else.
File OpenRegularFile(const char* path) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return nullptr;
  }
  File file(fdopen(fd, "r"));
  if (!file) close(fd);
  return file;
}

// The file's lines, its end coming after kLargestCustomFile bytes at the latest.
class CustomLines {
 public:
  explicit CustomLines(std::FILE* file) : file_(file) {}

  // One line without its newline, cut to kCustomLineLength bytes; false at the end.
  bool Read(std::string& line) {
    line.clear();
    bool read_any = false;
    for (int c = Next(); c != EOF; c = Next()) {
      read_any = true;
      if (c == '\n') return true;
      if (line.size() < kCustomLineLength) line.push_back(static_cast<char>(c));
    }
    return read_any;
  }

 private:
  int Next() {
    if (consumed_ >= kLargestCustomFile) return EOF;
    ++consumed_;
    return std::fgetc(file_);
  }

  std::FILE* file_;
  long consumed_ = 0;
};

wxString* TextNamedBy(std::string_view line) {
  for (const CustomKey& key : custom_keys)
    if (key.line == line) return key.text;
  return nullptr;
}

}  // namespace

void ApplyCustomStrings(const char* path) {
  const File file = OpenRegularFile(path);
  if (!file) return;
  CustomLines lines(file.get());
  std::string line;
  while (lines.Read(line)) {
    wxString* text = TextNamedBy(line);
    if (!text) continue;
    // A key on the last line reads nothing more and so leaves its text empty.
    lines.Read(line);
    *text = BytesToText(line);
  }
}
