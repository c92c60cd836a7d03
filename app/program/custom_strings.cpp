// Reading custom.txt into the branding texts.
#include "custom_strings.h"

#include <cstdio>
#include <memory>
#include <string>

#include "branding.h"
#include "device_texts.h"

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

// One line without its newline, cut to kCustomLineLength bytes; false at the end of the file.
bool ReadCustomLine(std::FILE* file, std::string& line) {
  line.clear();
  bool read_any = false;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    read_any = true;
    if (c == '\n') return true;
    if (line.size() < kCustomLineLength) line.push_back(static_cast<char>(c));
  }
  return read_any;
}

wxString* TextNamedBy(std::string_view line) {
  for (const CustomKey& key : custom_keys)
    if (key.line == line) return key.text;
  return nullptr;
}

}  // namespace

void ApplyCustomStrings(const char* path) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "r"));
  if (!file) return;
  std::string line;
  while (ReadCustomLine(file.get(), line)) {
    wxString* text = TextNamedBy(line);
    if (!text) continue;
    // A key on the last line reads nothing more and so leaves its text empty.
    ReadCustomLine(file.get(), line);
    *text = BytesToText(line);
  }
}
