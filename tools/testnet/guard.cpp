// The namespace check compares inodes: the file that `ip netns add` pins under /run/netns with
// this process's own network namespace, and refuses the machine's own one (that of pid 1).
#include "guard.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

namespace testnet {
namespace {

constexpr std::string_view kPrefix = "rmpt-";

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string WhyNotInTestNamespace(Side side) {
  const char* var = side == Side::host ? "RMP_TESTNET_HOST_NS" : "RMP_TESTNET_LAN_NS";
  const char* name = std::getenv(var);
  if (name == nullptr || *name == '\0')
    return std::string(var) + " is not set: run this through scripts/testnet";
  std::string_view ns(name);
  if (ns.substr(0, kPrefix.size()) != kPrefix || ns.find('/') != std::string_view::npos)
    return std::string(var) + "=" + name + " is not a namespace of the test network";
  if (SameFile("/proc/self/ns/net", "/proc/1/ns/net"))
    return "this process runs in the machine's own network namespace";
  if (!SameFile("/proc/self/ns/net", "/run/netns/" + std::string(ns)))
    return std::string("this process does not run in the test namespace ") + name;
  return {};
}

}  // namespace testnet
