/*
 * Implements L-system rewriting in three parts. The first is WordBuffer, a reusable byte buffer
 * that only grows. The second is single-step rewriting, which measures the result exactly and then
 * fills it; it uses either only F and G or a general RuleSet. The third is ParseRules and
 * RulesText, which read and write the user's extra rule lines. GenerationBuilder first makes a
 * RewritingPlan holding letter counts, block lengths per level and the letters each level needs.
 * PeakBytes then replays the buffer growth against the memory limit. Only then does Build fill
 * blocks level by level in two alternating parity sets, copying through a ProgressCopier that can
 * abandon the build. All length arithmetic saturates, so an overflow becomes a refusal.
 */
#include "growthplot/LSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"

namespace growthplot {

// ------------------------------------------------------------------ WordBuffer

char* WordBuffer::Resize(size_t length) {
  if (length > capacity_) {
    // The old text is not kept, so free it before taking the new memory: the
    // two never need to exist at once.
    data_.reset();
    // Size and capacity are zeroed before the allocation, so that if it throws the buffer reads as
    // empty instead of claiming memory it no longer has.
    capacity_ = 0;
    size_ = 0;
    data_ = g2d::MakeUniqueForOverwrite<char[]>(length);
    capacity_ = length;
  }
  // A shorter length keeps the capacity. For example, after Resize(100), a call to Resize(40) and
  // then Resize(90) allocates nothing.
  size_ = length;
  return data_.get();
}

void WordBuffer::Assign(std::string_view text) {
  char* dst = Resize(text.size());
  // memcpy with a null pointer is undefined even for zero bytes, and both an empty view and a
  // never-allocated buffer may supply one.
  if (!text.empty()) std::memcpy(dst, text.data(), text.size());
}

// After this, the next Resize allocates afresh from zero capacity.
void WordBuffer::Release() {
  data_.reset();
  size_ = 0;
  capacity_ = 0;
}

// ------------------------------------------------------------ lengths, counts

namespace {

uint64_t AddSat(uint64_t a, uint64_t b) {
  uint64_t r;
  // LengthOverflow is larger than any memory limit, so a saturated length is always refused by the
  // limit check.
  return __builtin_add_overflow(a, b, &r) ? LengthOverflow : r;
}

uint64_t MulSat(uint64_t a, uint64_t b) {
  uint64_t r;
  return __builtin_mul_overflow(a, b, &r) ? LengthOverflow : r;
}

}  // namespace

// For example, "F+G-F" gives f = 2, g = 1 and other = 2.
LetterCounts CountLetters(std::string_view text) {
  // Two comparisons a byte and no branch, so the compiler can vectorise it.
  uint64_t f = 0, g = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size(); ++i) {
    f += p[i] == 'F';
    g += p[i] == 'G';
  }
  // Each byte is counted as F, as G, or neither, so the subtraction cannot underflow.
  return {f, g, text.size() - f - g};
}

uint64_t RewrittenLength(const LetterCounts& word, size_t ruleFLength, size_t ruleGLength) {
  // For example, counts {f = 2, g = 1, other = 2} with rules of length 8 and 3 give 2 + 2*8 + 1*3
  // = 21.
  return AddSat(word.other, AddSat(MulSat(word.f, ruleFLength), MulSat(word.g, ruleGLength)));
}

void RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG, WordBuffer& out) {
  const uint64_t length = RewrittenLength(CountLetters(word), ruleF.size(), ruleG.size());
  // A length beyond size_t cannot be allocated, so it is reported like a failed allocation, before
  // `out` is touched.
  if (length > SIZE_MAX) throw std::bad_alloc();
  // The exact length is allocated, and the loop writes every byte of it, so no unspecified content
  // remains.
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
    // The word ended in constants, and no letter is left to replace.
    if (run == end) break;
    const std::string_view rule = *run == 'F' ? ruleF : ruleG;
    if (!rule.empty()) std::memcpy(dst, rule.data(), rule.size());
    dst += rule.size();
    // Continue after the replaced letter.
    src = run + 1;
  }
}

// Rewrites into a temporary buffer and copies the result into a new string.
std::string RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG) {
  WordBuffer buffer;
  RewriteWord(word, ruleF, ruleG, buffer);
  return std::string(buffer.View());
}

// ------------------------------------------------------------------- RuleSet

RuleSet::RuleSet(std::string_view ruleF, std::string_view ruleG) {
  // -1 marks every byte value as a constant. An int8_t slot is enough, since at most MaxLetters
  // letters get a slot.
  slots_.fill(-1);
  letters_ = {'F', 'G'};
  rules_ = {std::string(ruleF), std::string(ruleG)};
  // F always has slot 0 and G slot 1, even when their rules are empty, in which case those letters
  // are erased.
  slots_['F'] = 0;
  slots_['G'] = 1;
}

bool RuleSet::MayHaveRule(char letter) {
  // Only ASCII letters qualify, so bytes of multi-byte UTF-8 characters never get a rule. f is
  // excluded because it is the moving step.
  return ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && letter != 'f';
}

bool RuleSet::Set(char letter, std::string_view text) {
  if (!MayHaveRule(letter)) return false;
  const int slot = SlotOf(letter);
  // A letter that already has a rule keeps its slot and only its text changes, so the order of the
  // letters is kept.
  if (slot >= 0) {
    rules_[static_cast<size_t>(slot)] = text;
    return true;
  }
  // A new letter takes the next slot. Repeats reuse their slot and only 51 characters pass
  // MayHaveRule, so the slot count never exceeds MaxLetters.
  slots_[static_cast<unsigned char>(letter)] = static_cast<int8_t>(letters_.size());
  letters_.push_back(letter);
  rules_.emplace_back(text);
  return true;
}

void RewriteWord(std::string_view word, const RuleSet& rules, WordBuffer& out) {
  // One pass over the word builds the counts of all 256 byte values, so measuring then costs one
  // lookup per letter with a rule.
  uint64_t histogram[256] = {};
  for (const char c : word) ++histogram[static_cast<unsigned char>(c)];
  uint64_t constants = word.size(), replaced = 0;
  for (size_t s = 0; s < rules.Size(); ++s) {
    const uint64_t count = histogram[static_cast<unsigned char>(rules.Letter(s))];
    // Characters that are letters with a rule are taken out of the count of constants; each is
    // counted only once, so there is no underflow.
    constants -= count;
    replaced = AddSat(replaced, MulSat(count, rules.Rule(s).size()));
  }
  const uint64_t length = AddSat(constants, replaced);
  if (length > SIZE_MAX) throw std::bad_alloc();
  char* dst = out.Resize(static_cast<size_t>(length));
  // This version copies one character or rule at a time, unlike the two-rule version, which copies
  // runs of constants.
  for (const char c : word) {
    const int slot = rules.SlotOf(c);
    if (slot < 0) {
      *dst++ = c;
      continue;
    }
    const std::string_view rule = rules.Rule(static_cast<size_t>(slot));
    if (!rule.empty()) std::memcpy(dst, rule.data(), rule.size());
    dst += rule.size();
  }
}

std::string RewriteWord(std::string_view word, const RuleSet& rules) {
  WordBuffer buffer;
  RewriteWord(word, rules, buffer);
  return std::string(buffer.View());
}

std::string_view TrimBlanks(std::string_view text) {
  // Dropping '\r' lets lines with CRLF endings read the same as those with LF endings.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

// A character as a message shows it: printable ASCII as itself, anything
// else as its code.
std::string Shown(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The range 0x21..0x7e is printable ASCII without the space, so a space or a control byte is
  // shown through the translated "byte %1" pattern instead of as an invisible quote.
  if (u >= 0x21 && u < 0x7f) return std::string("\"") + c + "\"";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", u);
  return g2d::FormatText(g2d::Translate("growthplot", "byte %1"), {code});
}

// A single character of more than one byte in UTF-8.
bool IsOneUtf8Character(std::string_view text) {
  // A single byte is never a multi-byte character.
  if (text.size() < 2) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte alone gives the length (2, 3 or 4). A continuation byte or a byte 0xf8 or above
  // gives 0, which never matches the size.
  const size_t length = lead >= 0xf0 && lead < 0xf8 ? 4 : lead >= 0xe0 && lead < 0xf0 ? 3 : lead >= 0xc0 && lead < 0xe0 ? 2 : 0;
  if (length != text.size()) return false;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return false;
  return true;
}

}  // namespace

bool ParseRules(std::string_view text, std::vector<LetterRule>& rules, std::string& message, bool allowFG) {
  // Parsing goes into a local vector that replaces `rules` only on success, so a failure leaves
  // the caller's rules unchanged.
  std::vector<LetterRule> parsed;
  int lineNumber = 0;
  // Using <= reads a last line that has no newline. After a final newline it reads one empty line,
  // which is skipped.
  for (size_t pos = 0; pos <= text.size();) {
    ++lineNumber;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimBlanks(text.substr(pos, end - pos));
    // When end is text.size(), pos becomes size + 1, which ends the loop.
    pos = end + 1;
    if (line.empty()) continue;
    const auto where = [lineNumber](const std::string& what) {
      return g2d::FormatText(g2d::Translate("growthplot", "line %1: %2"), {std::to_string(lineNumber), what});
    };
    const std::string notARule = where(g2d::FormatText(
        g2d::Translate("growthplot", "\"%1\" is not a rule; write it as X -> text or X=text."), {line}));
    const size_t arrow = line.find("->"), equals = line.find('=');
    if (arrow == std::string_view::npos && equals == std::string_view::npos) {
      message = notARule;
      return false;
    }
    // Whichever separator comes first wins: "X=a->b" splits at '=' and gives the text "a->b". npos
    // is the largest value, so a missing separator never wins.
    const bool isArrow = arrow < equals;
    const size_t cut = isArrow ? arrow : equals;
    const std::string_view name = TrimBlanks(line.substr(0, cut));
    const std::string_view rest = line.substr(cut + (isArrow ? 2 : 1));
    // An empty name (for example "-> x") or a name of several characters is not a rule. A single
    // multi-byte UTF-8 character gets its own message instead.
    if (name.size() != 1) {
      message =
          IsOneUtf8Character(name)
              ? where(g2d::FormatText(
                    g2d::Translate("growthplot", "%1 cannot have a rule; only the letters A-Z and a-z (except f) can."),
                    {"\"" + std::string(name) + "\""}))
              : notARule;
      return false;
    }
    const char letter = name.front();
    // This is checked before allowFG and MayHaveRule so that f gets a message explaining why it
    // cannot have a rule.
    if (letter == 'f') {
      message = where(g2d::Translate("growthplot", "f is the moving step and cannot have a rule."));
      return false;
    }
    if (!allowFG && (letter == 'F' || letter == 'G')) {
      // The field labels are translated in the control panel's context, so the message names the
      // fields as the panel shows them.
      const std::string field = letter == 'F' ? g2d::Translate("growthplot::ControlPanel", "Production rule F->")
                                              : g2d::Translate("growthplot::ControlPanel", "Production rule G->");
      message = where(g2d::FormatText(g2d::Translate("growthplot", "the rule for %1 belongs in the field \"%2\"."),
                                      {std::string(1, letter), field}));
      return false;
    }
    if (!RuleSet::MayHaveRule(letter)) {
      message = where(g2d::FormatText(
          g2d::Translate("growthplot", "%1 cannot have a rule; only the letters A-Z and a-z (except f) can."),
          {Shown(letter)}));
      return false;
    }
    // A repeated letter is refused, and the message names the line of the earlier rule.
    for (const LetterRule& earlier : parsed)
      if (earlier.letter == letter) {
        message = where(g2d::FormatText(g2d::Translate("growthplot", "%1 already has a rule on line %2."),
                                        {std::string(1, letter), std::to_string(earlier.line)}));
        return false;
      }
    // The text may be empty; such a rule erases its letter when rewriting.
    parsed.push_back({letter, std::string(TrimBlanks(rest)), lineNumber});
  }
  rules = std::move(parsed);
  return true;
}

// Rules read by ParseRules come back as the same letters and texts, with lines numbered from 1
// with no gaps.
std::string RulesText(const std::vector<LetterRule>& rules) {
  std::string text;
  for (const LetterRule& rule : rules) {
    if (!text.empty()) text += '\n';
    text += rule.letter;
    text += " -> ";
    text += rule.text;
  }
  return text;
}

// For example, a factor of 0.5 with n = 3 gives 0.125, and any n <= 0 leaves the loop unrun,
// giving 1.0.
double StepLengthFor(double lengthFactor, int32_t n) {
  double step = 1.0;
  for (int32_t i = 0; i < n; ++i) step *= lengthFactor;
  return step;
}

// ---------------------------------------------------------------- memory limit


// ----------------------------------------------------------- GenerationBuilder

namespace {

using LetterMask = uint64_t;  // bit s: the letter in slot s of the RuleSet
// Each slot needs its own bit in a LetterMask.
static_assert(RuleSet::MaxLetters <= 64);

// How often each letter with a rule occurs in a text, and how many other
// characters it has.
struct SlotCounts {
  std::vector<uint64_t> letters;
  uint64_t other = 0;
  // Bit s is set exactly when letters[s] is non-zero.
  LetterMask mask = 0;

  SlotCounts(std::string_view text, const RuleSet& rules) : letters(rules.Size(), 0) {
    for (const char c : text) {
      const int slot = rules.SlotOf(c);
      if (slot < 0) {
        ++other;
      } else {
        ++letters[static_cast<size_t>(slot)];
        mask |= LetterMask{1} << slot;
      }
    }
  }
  // The length of the text with every letter replaced by a block of the
  // given lengths.
  [[nodiscard]] uint64_t Expanded(const std::vector<uint64_t>& blockLengths) const {
    // Example: rule "F+F--F+F" has letters[F] = 4 and other = 4. With F blocks of length 8 this
    // gives 4 + 4*8 = 36.
    uint64_t length = other;
    for (size_t s = 0; s < letters.size(); ++s)
      if (letters[s] != 0) length = AddSat(length, MulSat(letters[s], blockLengths[s]));
    return length;
  }
};

// Everything Build knows before it copies a byte.
struct RewritingPlan {
  // The axiom and rules are referenced, not owned, so a plan is used only within the Check or
  // Build that made it.
  std::string_view axiom;
  const RuleSet& rules;
  SlotCounts axiomCounts;
  std::vector<SlotCounts> ruleCounts;           // [slot]
  std::vector<std::vector<uint64_t>> blocks;    // [level][slot]: lengths of the expansions

  RewritingPlan(std::string_view a, const RuleSet& r, int32_t n) : axiom(a), rules(r), axiomCounts(a, r) {
    const size_t letters = rules.Size();
    ruleCounts.reserve(letters);
    for (size_t s = 0; s < letters; ++s) ruleCounts.emplace_back(rules.Rule(s), rules);
    // At level 0 every block is the letter itself (length 1). Level L + 1 is each rule with every
    // letter replaced by its level-L block. For "F+F--F+F" that gives 1, 8, 36 and so on.
    blocks.assign(static_cast<size_t>(n) + 1, std::vector<uint64_t>(letters, 1));
    for (int32_t level = 0; level < n; ++level)
      for (size_t s = 0; s < letters; ++s) blocks[level + 1][s] = ruleCounts[s].Expanded(blocks[level]);
  }

  // Letters whose blocks the level below needs, given the letters needed here.
  [[nodiscard]] LetterMask Below(LetterMask mask) const {
    // The union of the letters that occur in the rules of the letters in `mask`.
    LetterMask below = 0;
    for (size_t s = 0; s < ruleCounts.size(); ++s)
      if (mask & (LetterMask{1} << s)) below |= ruleCounts[s].mask;
    return below;
  }
  // Generation k replaces each axiom letter by its level-k block, which is the same length as its
  // rule expanded from the level k - 1 blocks that Build copies.
  [[nodiscard]] uint64_t WordLength(int32_t k) const { return axiomCounts.Expanded(blocks[k]); }
  // Letters whose blocks generation k needs at each level 0 .. k - 1.
  [[nodiscard]] std::vector<LetterMask> NeededLetters(int32_t k) const {
    std::vector<LetterMask> masks(static_cast<size_t>(k));
    // Level k - 1 needs the letters in the rules of the axiom's letters, and each lower level
    // needs those in the rules of the level above. A letter that cannot be reached from the axiom
    // gets no block.
    LetterMask mask = Below(axiomCounts.mask);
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
  std::vector<uint64_t> block[2];  // [level parity][slot], as GenerationBuilder::blocks_
  uint64_t out = 0;
  uint64_t peak = 0;

  [[nodiscard]] uint64_t Total() const {
    uint64_t total = out;
    for (const auto& parity : block)
      for (const uint64_t capacity : parity) total = AddSat(total, capacity);
    return total;
  }
  // WordBuffer::Resize: a longer text replaces the old memory (freed first),
  // a shorter one keeps it.
  void Resize(uint64_t& capacity, uint64_t length) {
    // This mirrors WordBuffer::Resize: capacity only grows, and the old memory is freed before the
    // new, so one buffer's old and new sizes never count together.
    if (length > capacity) capacity = length;
    peak = std::max(peak, Total());
  }
};

// Replays the allocations of GenerationBuilder::Build for generation k.
uint64_t PeakBytes(const RewritingPlan& plan, int32_t k, HeldMemory held) {
  const size_t letters = plan.rules.Size();
  for (auto& parity : held.block)
    if (parity.size() < letters) parity.resize(letters, 0);
  held.peak = held.Total();
  if (k == 0) {
    held.Resize(held.out, plan.axiom.size());
    return held.peak;
  }
  const std::vector<LetterMask> masks = plan.NeededLetters(k);
  // Build assigns the one-letter level-0 block for every letter, needed or not.
  for (size_t s = 0; s < letters; ++s) held.Resize(held.block[0][s], 1);
  for (int32_t level = 1; level < k; ++level)
    for (size_t s = 0; s < letters; ++s)
      if (masks[level] & (LetterMask{1} << s)) held.Resize(held.block[level & 1][s], plan.blocks[level][s]);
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
      // The piece is cut so that a check falls exactly every `every` bytes. With every = 8 MiB, 6
      // MiB since the last check and a 5 MiB piece, 2 MiB are copied, then the check runs, then
      // the other 3 MiB.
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
    // An empty callable never stops the build.
    if (keepGoing_ && !keepGoing_()) stopped_ = true;
  }

  const std::function<bool()>& keepGoing_;
  const size_t every_;
  size_t sinceCheck_ = 0;
  bool stopped_ = false;
};

// Copies the expansion of every character of `rule` from the blocks of the
// level below; returns the end of what was written.
char* ExpandRule(std::string_view rule, const RuleSet& rules, const std::vector<WordBuffer>& below, char* dst,
                 ProgressCopier& copier) {
  for (const char c : rule) {
    if (copier.Stopped()) break;
    const int slot = rules.SlotOf(c);
    // This relies on below[slot] having been filled at this level, which the masks from
    // NeededLetters ensure.
    if (slot >= 0)
      dst = copier.Put(dst, below[static_cast<size_t>(slot)].View());
    else
      dst = copier.Put(dst, c);
  }
  return dst;
}

}  // namespace

// Counts the capacity of both parities, including slots that the current rules do not use.
uint64_t GenerationBuilder::KeptBytes() const {
  uint64_t bytes = 0;
  for (const auto& level : blocks_)
    for (const WordBuffer& block : level) bytes += block.Capacity();
  return bytes;
}

GenerationOutcome GenerationBuilder::Check(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                           int32_t n, uint64_t memoryLimit, const WordBuffer& out) const {
  // The two-rule overloads build a RuleSet with only F and G and forward to the general ones.
  return Check(axiom, RuleSet(ruleF, ruleG), n, memoryLimit, out);
}

GenerationOutcome GenerationBuilder::Build(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                           int32_t n, uint64_t memoryLimit, WordBuffer& out,
                                           const std::function<bool()>& keepGoing) {
  return Build(axiom, RuleSet(ruleF, ruleG), n, memoryLimit, out, keepGoing);
}

GenerationOutcome GenerationBuilder::Check(std::string_view axiom, const RuleSet& rules, int32_t n,
                                           uint64_t memoryLimit, const WordBuffer& out) const {
  n = std::max(n, 0);
  const RewritingPlan plan(axiom, rules, n);
  HeldMemory held;
  for (int parity = 0; parity < 2; ++parity)
    for (const WordBuffer& block : blocks_[parity]) held.block[parity].push_back(block.Capacity());
  held.out = out.Capacity();

  GenerationOutcome outcome;
  outcome.peakBytes = PeakBytes(plan, n, held);
  if (outcome.peakBytes > memoryLimit || outcome.peakBytes > SIZE_MAX) {
    outcome.complete = false;
    // This may be LengthOverflow when the length saturated.
    outcome.refusedLength = plan.WordLength(n);
    outcome.refusedBytes = outcome.peakBytes;
    outcome.largestFitting = -1;
    // Every smaller k is replayed, keeping the largest that fits. It stays -1 when even the axiom
    // alone exceeds the limit with the memory already held.
    for (int32_t k = 0; k < n; ++k)
      if (PeakBytes(plan, k, held) <= memoryLimit) outcome.largestFitting = k;
  }
  return outcome;
}

GenerationOutcome GenerationBuilder::Build(std::string_view axiom, const RuleSet& rules, int32_t n,
                                           uint64_t memoryLimit, WordBuffer& out,
                                           const std::function<bool()>& keepGoing) {
  n = std::max(n, 0);
  // Build asks the same Check, so its verdict always matches a separate Check.
  GenerationOutcome outcome = Check(axiom, rules, n, memoryLimit, out);
  if (!outcome.complete) return outcome;  // nothing touched

  const RewritingPlan plan(axiom, rules, n);
  const size_t letters = rules.Size();
  // Slot vectors only grow, so memory from builds with more letters is kept and counted.
  for (auto& parity : blocks_)
    if (parity.size() < letters) parity.resize(letters);
  const int32_t k = n;
  ProgressCopier copier(keepGoing, ProgressBytes);
  if (k == 0) {
    out.Assign(axiom);
  } else {
    const std::vector<LetterMask> masks = plan.NeededLetters(k);
    for (size_t s = 0; s < letters; ++s) {
      const char letter = rules.Letter(s);
      blocks_[0][s].Assign(std::string_view(&letter, 1));
    }
    // Each level is built from the other parity and overwrites the blocks of two levels down. For
    // k = 3, level 1 goes into set 1 and level 2 into set 0, which then serves as `top`.
    for (int32_t level = 1; level < k && !copier.Stopped(); ++level) {
      const std::vector<WordBuffer>& below = blocks_[(level - 1) & 1];
      std::vector<WordBuffer>& here = blocks_[level & 1];
      for (size_t s = 0; s < letters; ++s)
        if (masks[level] & (LetterMask{1} << s))
          ExpandRule(rules.Rule(s), rules, below, here[s].Resize(plan.blocks[level][s]), copier);
    }
    // Generation k: every letter of the axiom with a rule becomes the
    // expansion of its rule one level down.
    if (!copier.Stopped()) {
      const std::vector<WordBuffer>& top = blocks_[(k - 1) & 1];
      // This fits size_t, because the guard refused any peak above SIZE_MAX.
      char* dst = out.Resize(static_cast<size_t>(plan.WordLength(k)));
      // Axiom letters expand their rules from level k - 1, so no level-k blocks are ever built.
      for (const char c : axiom) {
        if (copier.Stopped()) break;
        const int slot = rules.SlotOf(c);
        if (slot >= 0)
          dst = ExpandRule(rules.Rule(static_cast<size_t>(slot)), rules, top, dst, copier);
        else
          dst = copier.Put(dst, c);
      }
    }
  }
  // This also runs after an abandoned build.
  for (auto& level : blocks_)
    for (WordBuffer& block : level)
      if (block.Capacity() > KeptBlockBytes) block.Release();
  if (copier.Stopped()) {
    outcome.abandoned = true;
    // The output may hold a partial word, so it is reset to the axiom. The next Build rewrites
    // every block it needs.
    out.Assign(axiom);
  }
  return outcome;
}

}  // namespace growthplot
