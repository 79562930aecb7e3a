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

  RewritingPlan(std::string_view a, std::string_view f, std::string_view g, int32_t n)
      : axiom(a), ruleF(f), ruleG(g) {
    axiomLetters = LettersIn(axiom);
    ruleFLetters = LettersIn(ruleF);
    ruleGLetters = LettersIn(ruleG);
    axiomCounts = CountLetters(axiom);
    ruleFCounts = CountLetters(ruleF);
    ruleGCounts = CountLetters(ruleG);
    blockF.assign(static_cast<size_t>(n) + 1, 1);
    blockG.assign(static_cast<size_t>(n) + 1, 1);
    for (int32_t level = 0; level < n; ++level) {
      const auto expand = [&](const LetterCounts& rule) {
        return AddSat(rule.other, AddSat(MulSat(rule.f, blockF[level]), MulSat(rule.g, blockG[level])));
      };
      blockF[level + 1] = expand(ruleFCounts);
      blockG[level + 1] = expand(ruleGCounts);
    }
  }

  // Letters whose blocks the level below needs, given the letters needed here.
  [[nodiscard]] unsigned Below(unsigned mask) const {
    return ((mask & MaskF) ? ruleFLetters : 0u) | ((mask & MaskG) ? ruleGLetters : 0u);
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
};

// The capacities of the builder's buffers, and the most they hold at once
// while they grow through the steps of a build.
struct HeldMemory {
  uint64_t block[2][2];  // [level parity][0 = F, 1 = G], as GenerationBuilder::blocks_
  uint64_t out;
  uint64_t peak;

  [[nodiscard]] uint64_t Total() const {
    return AddSat(AddSat(AddSat(block[0][0], block[0][1]), AddSat(block[1][0], block[1][1])), out);
  }
  // WordBuffer::Resize: a longer text replaces the old memory (freed first),
  // a shorter one keeps it.
  void Resize(uint64_t& capacity, uint64_t length) {
    if (length > capacity) capacity = length;
    peak = std::max(peak, Total());
  }
};

// Replays the allocations of GenerationBuilder::Build for generation k.
uint64_t PeakBytes(const RewritingPlan& plan, int32_t k, HeldMemory held) {
  held.peak = held.Total();
  if (k == 0) {
    held.Resize(held.out, plan.axiom.size());
    return held.peak;
  }
  const std::vector<unsigned> masks = plan.NeededLetters(k);
  held.Resize(held.block[0][0], 1);
  held.Resize(held.block[0][1], 1);
  for (int32_t level = 1; level < k; ++level) {
    if (masks[level] & MaskF) held.Resize(held.block[level & 1][0], plan.blockF[level]);
    if (masks[level] & MaskG) held.Resize(held.block[level & 1][1], plan.blockG[level]);
  }
  held.Resize(held.out, plan.WordLength(k));
  return held.peak;
}

// Copies into the word under construction and asks keepGoing after about
// every `every` bytes; once it says no, nothing more is written.
class ProgressCopier {
 public:
  ProgressCopier(const std::function<bool()>& keepGoing, size_t every)
      : keepGoing_(keepGoing), every_(std::max<size_t>(every, 1)) {}

  char* Put(char* dst, std::string_view piece) {
    while (!piece.empty() && !stopped_) {
      const size_t n = std::min(piece.size(), every_ - sinceCheck_);
      std::memcpy(dst, piece.data(), n);
      dst += n;
      piece.remove_prefix(n);
      Count(n);
    }
    return dst;
  }
  char* Put(char* dst, char c) {
    if (stopped_) return dst;
    *dst++ = c;
    Count(1);
    return dst;
  }
  [[nodiscard]] bool Stopped() const { return stopped_; }

 private:
  void Count(size_t n) {
    sinceCheck_ += n;
    if (sinceCheck_ < every_) return;
    sinceCheck_ = 0;
    if (keepGoing_ && !keepGoing_()) stopped_ = true;
  }

  const std::function<bool()>& keepGoing_;
  const size_t every_;
  size_t sinceCheck_ = 0;
  bool stopped_ = false;
};

// Copies the expansion of every character of `rule` from the blocks of the
// level below; returns the end of what was written.
char* ExpandRule(std::string_view rule, const WordBuffer& blockF, const WordBuffer& blockG, char* dst,
                 ProgressCopier& copier) {
  for (const char c : rule) {
    if (copier.Stopped()) break;
    if (c == 'F')
      dst = copier.Put(dst, blockF.View());
    else if (c == 'G')
      dst = copier.Put(dst, blockG.View());
    else
      dst = copier.Put(dst, c);
  }
  return dst;
}

}  // namespace

uint64_t GenerationBuilder::KeptBytes() const {
  uint64_t bytes = 0;
  for (const auto& level : blocks_)
    for (const WordBuffer& block : level) bytes += block.Capacity();
  return bytes;
}

GenerationOutcome GenerationBuilder::Check(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                           int32_t n, uint64_t memoryLimit, const WordBuffer& out) const {
  n = std::max(n, 0);
  const RewritingPlan plan(axiom, ruleF, ruleG, n);
  HeldMemory held{};
  for (int parity = 0; parity < 2; ++parity)
    for (int letter = 0; letter < 2; ++letter) held.block[parity][letter] = blocks_[parity][letter].Capacity();
  held.out = out.Capacity();

  GenerationOutcome outcome;
  outcome.peakBytes = PeakBytes(plan, n, held);
  if (outcome.peakBytes > memoryLimit || outcome.peakBytes > SIZE_MAX) {
    outcome.complete = false;
    outcome.refusedLength = plan.WordLength(n);
    outcome.refusedBytes = outcome.peakBytes;
    outcome.largestFitting = -1;
    for (int32_t k = 0; k < n; ++k)
      if (PeakBytes(plan, k, held) <= memoryLimit) outcome.largestFitting = k;
  }
  return outcome;
}

GenerationOutcome GenerationBuilder::Build(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                           int32_t n, uint64_t memoryLimit, WordBuffer& out,
                                           const std::function<bool()>& keepGoing) {
  n = std::max(n, 0);
  GenerationOutcome outcome = Check(axiom, ruleF, ruleG, n, memoryLimit, out);
  if (!outcome.complete) return outcome;  // nothing touched

  const RewritingPlan plan(axiom, ruleF, ruleG, n);
  const int32_t k = n;
  ProgressCopier copier(keepGoing, ProgressBytes);
  if (k == 0) {
    out.Assign(axiom);
  } else {
    const std::vector<unsigned> masks = plan.NeededLetters(k);
    blocks_[0][0].Assign("F");
    blocks_[0][1].Assign("G");
    for (int32_t level = 1; level < k && !copier.Stopped(); ++level) {
      const WordBuffer* below = blocks_[(level - 1) & 1];
      WordBuffer* here = blocks_[level & 1];
      if (masks[level] & MaskF)
        ExpandRule(ruleF, below[0], below[1], here[0].Resize(plan.blockF[level]), copier);
      if (masks[level] & MaskG)
        ExpandRule(ruleG, below[0], below[1], here[1].Resize(plan.blockG[level]), copier);
    }
    // Generation k: every F of the axiom becomes the expansion of RuleF one
    // level down, every G that of RuleG.
    if (!copier.Stopped()) {
      const WordBuffer* top = blocks_[(k - 1) & 1];
      char* dst = out.Resize(static_cast<size_t>(plan.WordLength(k)));
      for (const char c : axiom) {
        if (copier.Stopped()) break;
        if (c == 'F')
          dst = ExpandRule(ruleF, top[0], top[1], dst, copier);
        else if (c == 'G')
          dst = ExpandRule(ruleG, top[0], top[1], dst, copier);
        else
          dst = copier.Put(dst, c);
      }
    }
  }
  for (auto& level : blocks_)
    for (WordBuffer& block : level)
      if (block.Capacity() > KeptBlockBytes) block.Release();
  if (copier.Stopped()) {
    outcome.abandoned = true;
    out.Assign(axiom);
  }
  return outcome;
}

}  // namespace growthplot
