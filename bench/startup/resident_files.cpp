// A process's resident memory by mapped file, from /proc.
#include "resident_files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

// Rss lines add to whichever path the last mapping heading set, so `path` lives outside the loop;
// an anonymous mapping leaves it empty and its kibibytes go to "", e.g. "Rss: 12 kB" after such a
// heading adds 12 to files[""].
ResidentFiles ReadResidentFiles(pid_t process) {
  std::ifstream smaps("/proc/" + std::to_string(process) + "/smaps");
  ResidentFiles files;
  std::string line, path;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "Rss:") {
      long kib = 0;
      fields >> kib;
      files[path] += kib;
    } else if (first.find('-') != std::string::npos && first.back() != ':') {
      // A mapping's heading: range, permissions, offset, device, inode, then the path if any.
      std::string permissions, offset, device, inode;
      fields >> permissions >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      // Bracketed names like [heap] are cleared so they sum into the anonymous "" entry rather
      // than getting entries of their own.
      if (!path.empty() && path.front() == '[') path.clear();  // heap, stack: anonymous too
    }
  }
  return files;
}

// Only files that `fewer` lacks entirely are listed, and anonymous memory never is. The sum covers
// every such file, not just the printed ones.
void PrintFilesBeyond(const ResidentFiles& more, const ResidentFiles& fewer, int lines) {
  std::vector<std::pair<long, std::string>> beyond;
  long sum = 0;
  for (const auto& [path, kib] : more) {
    if (path.empty() || fewer.contains(path)) continue;
    beyond.emplace_back(kib, path);
    sum += kib;
  }
  // Sorting the pairs through reverse iterators puts them in descending order by kibibytes, with
  // equal sizes in descending path order.
  std::sort(beyond.rbegin(), beyond.rend());
  for (std::size_t i = 0; i < beyond.size() && i < static_cast<std::size_t>(lines); ++i)
    std::printf("      %8.1f MiB  %s\n", beyond[i].first / 1024.0, beyond[i].second.c_str());
  // With lines = 3 and five such files, three are printed, then "and 2 files more".
  if (beyond.size() > static_cast<std::size_t>(lines))
    std::printf("      and %zu files more\n", beyond.size() - static_cast<std::size_t>(lines));
  std::printf("      %8.1f MiB  in all, in %zu files\n", sum / 1024.0, beyond.size());
}
