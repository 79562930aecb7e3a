// Rewriting of an L-system: every upper-case F of a word becomes RuleF, every
// upper-case G becomes RuleG, every other letter that has a rule of its own
// becomes that rule, every other character stays, all in one parallel step.
// Case matters: f is always a constant, g and the other letters are constants
// unless they are given a rule.
//
// Words reach millions of characters, so nothing here appends character by
// character: every result is measured exactly first, then filled by copying
// whole blocks, in buffers that are kept and reused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace growthplot {

// A text in a buffer that only grows: a shorter or equal length reuses the
// memory it already has (and has already touched).
class WordBuffer {
 public:
  WordBuffer() = default;
  WordBuffer(const WordBuffer&) = delete;
  WordBuffer& operator=(const WordBuffer&) = delete;
  WordBuffer(WordBuffer&&) noexcept = default;
  WordBuffer& operator=(WordBuffer&&) noexcept = default;

  [[nodiscard]] std::string_view View() const { return {data_.get(), size_}; }
  [[nodiscard]] size_t Size() const { return size_; }
  [[nodiscard]] size_t Capacity() const { return capacity_; }

  // Makes the text exactly `length` characters of unspecified content and
  // returns where to write them.  Throws std::bad_alloc; then the buffer is
  // empty.
  char* Resize(size_t length);
  void Assign(std::string_view text);
  // Gives the memory back.
  void Release();

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

struct LetterCounts {
  uint64_t f = 0;      // upper-case F
  uint64_t g = 0;      // upper-case G
  uint64_t other = 0;  // everything else
};
[[nodiscard]] LetterCounts CountLetters(std::string_view text);

// Saturating arithmetic on lengths: a result that does not fit is
// UINT64_MAX, which no memory limit admits.
inline constexpr uint64_t LengthOverflow = UINT64_MAX;

// The length of one rewriting step of a word with these counts.
[[nodiscard]] uint64_t RewrittenLength(const LetterCounts& word, size_t ruleFLength, size_t ruleGLength);

// One parallel rewriting step, into a new text.
[[nodiscard]] std::string RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG);
// The same into a reused buffer (which must not hold `word` itself).
void RewriteWord(std::string_view word, std::string_view ruleF, std::string_view ruleG, WordBuffer& out);

// The production rules of one rewriting: F and G always have one (a rule "G"
// for G changes nothing), and any other letter, upper or lower case, except
// f, may have one.  Letters without a rule are constants.
class RuleSet {
 public:
  RuleSet(std::string_view ruleF, std::string_view ruleG);

  // Whether `letter` may be given a rule: A-Z and a-z except f.
  [[nodiscard]] static bool MayHaveRule(char letter);
  // Gives `letter` the rule `text`, replacing any it had (F and G included).
  // Returns false, changing nothing, for a character that may not have one.
  bool Set(char letter, std::string_view text);

  // The letters with a rule, F first and G second, the others in the order
  // they were set.
  [[nodiscard]] size_t Size() const { return letters_.size(); }
  [[nodiscard]] char Letter(size_t slot) const { return letters_[slot]; }
  [[nodiscard]] std::string_view Rule(size_t slot) const { return rules_[slot]; }
  // The slot of a character, or -1 for a constant.
  [[nodiscard]] int SlotOf(char c) const { return slots_[static_cast<unsigned char>(c)]; }

  // At most this many letters can have a rule (52 letters less f).
  static constexpr size_t MaxLetters = 51;

 private:
  std::vector<char> letters_;
  std::vector<std::string> rules_;
  std::array<int8_t, 256> slots_;
};

// One parallel rewriting step with any rules; with only F and G it gives
// what the two-rule RewriteWord gives.
[[nodiscard]] std::string RewriteWord(std::string_view word, const RuleSet& rules);
void RewriteWord(std::string_view word, const RuleSet& rules, WordBuffer& out);

// One line of the extra rules, as the user typed it: `X -> text` or `X=text`.
struct LetterRule {
  char letter = 0;
  std::string text;
  int line = 0;  // 1-based line of the text it came from

  bool operator==(const LetterRule&) const = default;
};

// The text without blanks (spaces, tabs, carriage returns) at either end, as
// the rule and definition readers take their lines.
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

// Reads rules, one per line, `X -> text` or `X=text` (blanks around the
// letter, the arrow and the text do not count; blank lines are skipped).
// With allowFG false, F and G are refused: they have fields of their own.
// On a fault returns false with a message naming the line, and leaves
// `rules` as it was.
bool ParseRules(std::string_view text, std::vector<LetterRule>& rules, std::string& message, bool allowFG = false);
// The rules as ParseRules reads them back: "X -> text", one a line.
[[nodiscard]] std::string RulesText(const std::vector<LetterRule>& rules);

// LengthFactor to the power n by repeated multiplication; 1.0 for n <= 0.
[[nodiscard]] double StepLengthFor(double lengthFactor, int32_t n);


// The outcome of GenerationBuilder::Check and Build.
struct GenerationOutcome {
  bool complete = true;        // false: the memory guard refused; nothing was touched
  bool abandoned = false;      // the progress callback asked to stop; the output is the axiom
  uint64_t peakBytes = 0;      // the most memory the builder holds at once for this word
  uint64_t refusedLength = 0;  // characters the refused word would have
  uint64_t refusedBytes = 0;   // memory it would need at its peak
  int32_t largestFitting = 0;  // the most substitutions within the limit (-1: not even the axiom)
};

// Builds the n-th generation of an axiom.
//
// The n-th generation is the axiom with every F replaced by the n-fold
// expansion of F, every G by that of G, and so for every letter with a rule.
// Those expansions are built level by level, each one as a few whole copies
// of the level below (a rule such as
// "F+F--F+F" makes the next F block from four copies of the current one), and
// the word is then assembled from them.  So every character of the result is
// written by a large memcpy, and the intermediate generations, which a
// step-by-step rewriting would build and throw away, are never made.  The
// result is identical to n applications of RewriteWord.
//
// Before anything is built, the exact length of the word and the memory of
// its blocks are computed.  The guard counts everything the builder holds at
// its peak: the blocks of the levels in use, the blocks that earlier levels
// and earlier builds left in its buffers, and the output buffer with the
// memory it already has.  When that would exceed `memoryLimit` bytes,
// nothing is built and nothing is touched (the output keeps its word); the
// outcome tells the size and how many substitutions do fit.  So a refusal is
// immediate and allocates nothing.
//
// A long build calls keepGoing after about every ProgressBytes copied; when
// it returns false the build ends at once with the axiom in the output.
//
// The axiom and the rules must not point into `out`.  Planning is quadratic
// in n, which the panel keeps from 0 to 10.
class GenerationBuilder {
 public:
  // Only the guard's verdict, exactly as Build would give it.
  [[nodiscard]] GenerationOutcome Check(std::string_view axiom, std::string_view ruleF, std::string_view ruleG,
                                        int32_t n, uint64_t memoryLimit, const WordBuffer& out) const;
  GenerationOutcome Build(std::string_view axiom, std::string_view ruleF, std::string_view ruleG, int32_t n,
                          uint64_t memoryLimit, WordBuffer& out, const std::function<bool()>& keepGoing = {});
  // The same with rules for any letters.
  [[nodiscard]] GenerationOutcome Check(std::string_view axiom, const RuleSet& rules, int32_t n,
                                        uint64_t memoryLimit, const WordBuffer& out) const;
  GenerationOutcome Build(std::string_view axiom, const RuleSet& rules, int32_t n, uint64_t memoryLimit,
                          WordBuffer& out, const std::function<bool()>& keepGoing = {});

  // The memory the builder keeps between builds (not counting the output).
  [[nodiscard]] uint64_t KeptBytes() const;

  // Blocks larger than this are given back after a build, so that one huge
  // drawing does not keep its memory for the rest of the run.
  static constexpr size_t KeptBlockBytes = size_t{64} << 20;

  size_t ProgressBytes = size_t{8} << 20;

 private:
  // Expansions of the letters with rules at the current level and the one
  // being built: [level parity][slot of the letter in the RuleSet].  Slots
  // that a build with fewer letters does not use keep their memory (and are
  // counted by the guard) like any other block.
  std::vector<WordBuffer> blocks_[2];
};

}  // namespace growthplot
