#include "LSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

namespace growthplot {

// ------------------------------------------------------------------ WordBuffer

char* WordBuffer::Resize(size_t length) {
  if (length > capacity_) {
    // The old text is not kept, so free it before taking the new memory: the
    // two never need to exist at once.
    data_.reset();
    capacity_ = 0;
    size_ = 0;
    data_ = std::make_unique_for_overwrite<char[]>(length);
    capacity_ = length;
  }
  size_ = length;
  return data_.get();
}

void WordBuffer::Assign(std::string_view text) {
  char* dst = Resize(text.size());
  if (!text.empty()) std::memcpy(dst, text.data(), text.size());
}

void WordBuffer::Release() {
  data_.reset();
  size_ = 0;
  capacity_ = 0;
}

// ------------------------------------------------------------ lengths, counts

namespace {

uint64_t AddSat(uint64_t a, uint64_t b) {
  uint64_t r;
  return __builtin_add_overflow(a, b, &r) ? LengthOverflow : r;
}

uint64_t MulSat(uint64_t a, uint64_t b) {
  uint64_t r;
  return __builtin_mul_overflow(a, b, &r) ? LengthOverflow : r;
}

constexpr unsigned MaskF = 1, MaskG = 2;

unsigned LettersIn(std::string_view text) {
  unsigned mask = 0;
  if (text.find('F') != std::string_view::npos) mask |= MaskF;
  if (text.find('G') != std::string_view::npos) mask |= MaskG;
  return mask;
}

// Copies the expansion of every character of `rule` from the blocks of the
// level below; returns the end of what was written.
char* ExpandRule(std::string_view rule, const WordBuffer& blockF, const WordBuffer& blockG, char* dst) {
  for (const char c : rule) {
    if (c == 'F') {
      const std::string_view b = blockF.View();
      if (!b.empty()) std::memcpy(dst, b.data(), b.size());
      dst += b.size();
    } else if (c == 'G') {
      const std::string_view b = blockG.View();
      if (!b.empty()) std::memcpy(dst, b.data(), b.size());
      dst += b.size();
    } else {
      *dst++ = c;
    }
  }
  return dst;
}

}  // namespace

LetterCounts CountLetters(std::string_view text) {
  // Two comparisons a byte and no branch, so the compiler can vectorise it.
  uint64_t f = 0, g = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size(); ++i) {
    f += p[i] == 'F';
    g += p[i] == 'G';
  }
  return {f, g, text.size() - f - g};
}

uint64_t RewrittenLength(const LetterCounts& word, size_t ruleFLength, size_t ruleGLength) {
  return AddSat(word.other, AddSat(MulSat(word.f, ruleFLength), MulSat(word.g, ruleGLength)));
}

void RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG, WordBuffer& out) {
  const uint64_t length = RewrittenLength(CountLetters(word), ruleF.size(), ruleG.size());
  if (length > SIZE_MAX) throw std::bad_alloc();
  char* dst = out.Resize(static_cast<size_t>(length));
  const char* src = word.data();
  const char* const end = src + word.size();
  while (src < end) {
    // Copy the run of constants up to the next F or G in one piece.
    const char* run = src;
    while (run < end && *run != 'F' && *run != 'G') ++run;
    if (run > src) {
      std::memcpy(dst, src, static_cast<size_t>(run - src));
      dst += run - src;
    }
    if (run == end) break;
    const std::string_view rule = *run == 'F' ? ruleF : ruleG;
    if (!rule.empty()) std::memcpy(dst, rule.data(), rule.size());
    dst += rule.size();
    src = run + 1;
  }
}

std::string RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG) {
  WordBuffer buffer;
  RewriteWord(word, ruleF, ruleG, buffer);
  return std::string(buffer.View());
}

double StepLengthFor(double lengthFactor, int32_t n) {
  double step = 1.0;
  for (int32_t i = 0; i < n; ++i) step *= lengthFactor;
  return step;
}

// ---------------------------------------------------------------- memory limit

namespace {

uint64_t ReadNumberFile(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!(in >> text) || text == "max") return LengthOverflow;
  try {
    return std::stoull(text);
  } catch (...) {
    return LengthOverflow;
  }
}

// Memory the control group of this process may still take, or LengthOverflow
// when it sets no limit.
uint64_t CgroupHeadroom() {
  uint64_t headroom = LengthOverflow;
  const auto consider = [&](uint64_t limit, uint64_t usage) {
    if (limit >= (uint64_t{1} << 60) || usage == LengthOverflow) return;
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

// ----------------------------------------------------------- GenerationBuilder

namespace {

// Everything Build knows before it copies a byte.
struct RewritingPlan {
  std::string_view axiom, ruleF, ruleG;
  unsigned axiomLetters = 0, ruleFLetters = 0, ruleGLetters = 0;
  LetterCounts axiomCounts, ruleFCounts, ruleGCounts;
  std::vector<uint64_t> blockF, blockG;  // lengths of the expansions of F and G, level by level

  // Letters whose blocks the level below needs, given the letters needed here.
  [[nodiscard]] unsigned Below(unsigned mask) const {
    return ((mask & MaskF) ? ruleFLetters : 0u) | ((mask & MaskG) ? ruleGLetters : 0u);
  }
  [[nodiscard]] uint64_t BlockBytes(int32_t level, unsigned mask) const {
    return AddSat((mask & MaskF) ? blockF[level] : 0, (mask & MaskG) ? blockG[level] : 0);
  }
  [[nodiscard]] uint64_t WordLength(int32_t k) const {
    return AddSat(axiomCounts.other, AddSat(MulSat(axiomCounts.f, blockF[k]), MulSat(axiomCounts.g, blockG[k])));
  }
  // Letters whose blocks generation k needs at each level 0 .. k - 1.
  [[nodiscard]] std::vector<unsigned> NeededLetters(int32_t k) const {
    std::vector<unsigned> masks(static_cast<size_t>(k));
    unsigned mask = Below(axiomLetters);
    for (int32_t level = k - 1; level >= 0; --level) {
      masks[level] = mask;
      mask = Below(mask);
    }
    return masks;
  }
  // The most memory held at once while generation k is built: two levels of
  // blocks while a level is made, then the top level and the word.
  [[nodiscard]] uint64_t PeakBytes(int32_t k) const {
    if (k == 0) return axiom.size();
    const std::vector<unsigned> masks = NeededLetters(k);
    uint64_t peak = 0;
    for (int32_t level = 0; level + 1 < k; ++level)
      peak = std::max(peak, AddSat(BlockBytes(level, masks[level]), BlockBytes(level + 1, masks[level + 1])));
    return std::max(peak, AddSat(BlockBytes(k - 1, masks[k - 1]), WordLength(k)));
  }
};

}  // namespace

GenerationOutcome GenerationBuilder::Build(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                           int32_t n, uint64_t memoryLimit, WordBuffer& out) {
  n = std::max(n, 0);
  RewritingPlan plan;
  plan.axiom = axiom;
  plan.ruleF = ruleF;
  plan.ruleG = ruleG;
  plan.axiomLetters = LettersIn(axiom);
  plan.ruleFLetters = LettersIn(ruleF);
  plan.ruleGLetters = LettersIn(ruleG);
  plan.axiomCounts = CountLetters(axiom);
  plan.ruleFCounts = CountLetters(ruleF);
  plan.ruleGCounts = CountLetters(ruleG);
  plan.blockF.assign(static_cast<size_t>(n) + 1, 1);
  plan.blockG.assign(static_cast<size_t>(n) + 1, 1);
  for (int32_t level = 0; level < n; ++level) {
    const LetterCounts below{plan.blockF[level], plan.blockG[level], 0};
    const auto expand = [&](const LetterCounts& rule) {
      return AddSat(rule.other, AddSat(MulSat(rule.f, below.f), MulSat(rule.g, below.g)));
    };
    plan.blockF[level + 1] = expand(plan.ruleFCounts);
    plan.blockG[level + 1] = expand(plan.ruleGCounts);
  }

  GenerationOutcome outcome;
  const uint64_t peak = plan.PeakBytes(n);
  if (peak > memoryLimit || peak > SIZE_MAX) {
    outcome.complete = false;
    outcome.refusedLength = plan.WordLength(n);
    outcome.refusedBytes = peak;
    outcome.largestFitting = -1;
    for (int32_t k = 0; k < n; ++k)
      if (plan.PeakBytes(k) <= memoryLimit) outcome.largestFitting = k;
    out.Assign(axiom);  // in memory already as the caller's text
    return outcome;
  }

  const int32_t k = n;
  const std::vector<unsigned> masks = plan.NeededLetters(k);
  if (k == 0) {
    out.Assign(axiom);
  } else {
    blocks_[0][0].Assign("F");
    blocks_[0][1].Assign("G");
    for (int32_t level = 1; level < k; ++level) {
      const WordBuffer* below = blocks_[(level - 1) & 1];
      WordBuffer* here = blocks_[level & 1];
      if (masks[level] & MaskF) ExpandRule(ruleF, below[0], below[1], here[0].Resize(plan.blockF[level]));
      if (masks[level] & MaskG) ExpandRule(ruleG, below[0], below[1], here[1].Resize(plan.blockG[level]));
    }
    // Generation k: every F of the axiom becomes the expansion of RuleF one
    // level down, every G that of RuleG.
    const WordBuffer* top = blocks_[(k - 1) & 1];
    char* dst = out.Resize(static_cast<size_t>(plan.WordLength(k)));
    for (const char c : axiom) {
      if (c == 'F')
        dst = ExpandRule(ruleF, top[0], top[1], dst);
      else if (c == 'G')
        dst = ExpandRule(ruleG, top[0], top[1], dst);
      else
        *dst++ = c;
    }
  }
  for (auto& level : blocks_)
    for (WordBuffer& block : level)
      if (block.Capacity() > KeptBlockBytes) block.Release();
  return outcome;
}

}  // namespace growthplot
