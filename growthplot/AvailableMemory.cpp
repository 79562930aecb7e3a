// How much memory this process may use: the machine's available memory
// (/proc/meminfo) and the headroom of its control group (cgroup v2 or v1).
#include "growthplot/AvailableMemory.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace growthplot {

namespace {

// What a probe reports for a limit that is not set or cannot be read.
constexpr uint64_t NoMemoryLimit = UINT64_MAX;

uint64_t ReadNumberFile(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!(in >> text) || text == "max") return NoMemoryLimit;
  try {
    return std::stoull(text);
  } catch (...) {
    return NoMemoryLimit;
  }
}

// Memory the control group of this process may still take, or NoMemoryLimit
// when it sets no limit.
uint64_t CgroupHeadroom() {
  uint64_t headroom = NoMemoryLimit;
  const auto consider = [&](uint64_t limit, uint64_t usage) {
    if (limit >= (uint64_t{1} << 60) || usage == NoMemoryLimit) return;
    headroom = std::min(headroom, limit > usage ? limit - usage : 0);
  };
  // cgroup v2: the group named in /proc/self/cgroup ("0::/path").
  std::ifstream groups("/proc/self/cgroup");
  std::string line;
  while (std::getline(groups, line)) {
    if (line.rfind("0::", 0) != 0) continue;
    const std::string dir = "/sys/fs/cgroup" + line.substr(3);
    consider(ReadNumberFile(dir + "/memory.max"), ReadNumberFile(dir + "/memory.current"));
  }
  consider(ReadNumberFile("/sys/fs/cgroup/memory.max"), ReadNumberFile("/sys/fs/cgroup/memory.current"));
  // cgroup v1.
  consider(ReadNumberFile("/sys/fs/cgroup/memory/memory.limit_in_bytes"),
           ReadNumberFile("/sys/fs/cgroup/memory/memory.usage_in_bytes"));
  return headroom;
}

uint64_t MachineAvailable() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  return uint64_t{1} << 30;
}

}  // namespace

uint64_t WordMemoryLimit() {
  const uint64_t available = std::min(MachineAvailable(), CgroupHeadroom());
  return std::min<uint64_t>(available / 2, uint64_t{2} << 30);
}

}  // namespace growthplot
