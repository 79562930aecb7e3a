/*
 * Turns the text of a collection of classic L-system entries, each a name followed by { Angle,
 * Axiom and rules }, into ClassicEntry records. ReadClassicCollection splits the text into lines,
 * cuts ';' comments and walks each line's pieces, opening entries through begin and closing them
 * through end. Body lines go to ReadBodyLine, which fills a Body. FinishEntry then turns that Body
 * into a Definition with fixed bounds and a substitution count from SubstitutionsFor. Faults of
 * one entry stay on that entry, faults of the file go on the collection, and EntryReport and
 * IgnoredSymbols serve reporting.
 */
#include "growthplot/ClassicFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "Graph2d/core/Portable.h"
#include "Graph2d/core/TextEncoding.h"
#include "Graph2d/core/Translate.h"
#include "growthplot/Fit.h"
#include "growthplot/LSystem.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Turtle.h"

namespace growthplot {

namespace {

// ASCII-only case mapping that does not depend on the locale; every other byte passes through
// unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// Only spaces, tabs, form feeds and vertical tabs are trimmed; line ends are already split off by
// the reader.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Lengths must match before any byte is compared, so "Angle" and "Angles" never match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Printable ASCII is shown quoted, as 'x'; control bytes and bytes from 0x7f up are shown in hex,
// so a tab shows as 0x09.
std::string Shown(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x20 || b >= 0x7f) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", b);
    return text;
  }
  return std::string("'") + c + "'";
}

// A message about a line of the file.
std::string At(int line, std::string_view message) {
  return g2d::FormatText(g2d::Translate("growthplot", "line %1: %2"), {std::to_string(line), message});
}

// A symbol text as the entry keeps it: blanks out, letters in upper case;
// bytes beyond ASCII are dropped with a warning.
std::string SymbolText(std::string_view text, int line, std::vector<std::string>& warnings) {
  std::string out;
  bool dropped = false;
  for (const char c : text) {
    if (IsBlank(c)) continue;
    // Control bytes below 0x20 are dropped along with non-ASCII ones and share the same warning;
    // blanks are removed silently, so "F + F" becomes "F+F".
    if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20) {
      dropped = true;
      continue;
    }
    out += Upper(c);
  }
  if (dropped)
    warnings.push_back(
        At(line, g2d::Translate("growthplot", "characters beyond ASCII are not symbols; they were left out.")));
  return out;
}

// What one entry collects while its body is read.
struct Body {
  ClassicEntry entry;
  // These flags tell a missing keyword apart from an empty value; FinishEntry checks them.
  bool hasAxiom = false, hasAngle = false;
  double angleCount = 0.0;
  // A letter's rule is stored once; a later rule for the same letter is appended to it by
  // ReadBodyLine.
  std::vector<std::pair<char, std::string>> rules;  // in the order first met
};

// Each non-empty line is an Angle, an Axiom or a rule. A bad Angle sets the entry's error, yet
// later lines are still read; FinishEntry then leaves the entry unfinished.
void ReadBodyLine(std::string_view line, int lineNumber, Body& body) {
  line = Trim(line);
  if (line.empty()) return;
  std::vector<std::string>& warnings = body.entry.warnings;
  // A keyword: a word of letters followed by a blank, a digit or the end.
  size_t word = 0;
  // The keyword is the run of leading ASCII letters, so "Angle6" and "Angle 6" both match, while
  // "Angles 6" does not.
  while (word < line.size() && ((line[word] >= 'a' && line[word] <= 'z') || (line[word] >= 'A' && line[word] <= 'Z')))
    ++word;
  const bool keywordEnds = word == line.size() || IsBlank(line[word]) || (line[word] >= '0' && line[word] <= '9');
  if (keywordEnds && SameIgnoringCase(line.substr(0, word), "angle")) {
    const std::string_view number = Trim(line.substr(word));
    double value = 0.0;
    // The whole trimmed rest must parse: "6 deg" fails because end stops before the text ends.
    const auto [end, failure] = g2d::FromChars(number.data(), number.data() + number.size(), value);
    if (number.empty() || failure != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
        value <= 0.0) {
      body.entry.error = At(
          lineNumber,
          g2d::FormatText(g2d::Translate("growthplot",
                                         "Angle \"%1\" is not a positive number of turns (such as 6 for 60 degrees)."),
                          {number}));
      return;
    }
    // A later Angle replaces the earlier one, with a warning.
    if (body.hasAngle)
      warnings.push_back(At(lineNumber, g2d::Translate("growthplot", "a second Angle; this one counts.")));
    body.hasAngle = true;
    body.angleCount = value;
    return;
  }
  if (keywordEnds && SameIgnoringCase(line.substr(0, word), "axiom")) {
    if (body.hasAxiom)
      warnings.push_back(At(lineNumber, g2d::Translate("growthplot", "a second Axiom; this one counts.")));
    body.hasAxiom = true;
    // The Axiom is everything after the keyword, so "Axiom F+F" yields "F+F".
    body.entry.definition.axiom = SymbolText(line.substr(word), lineNumber, warnings);
    return;
  }
  const size_t equals = line.find('=');
  const std::string_view symbol = equals == std::string_view::npos ? line : Trim(line.substr(0, equals));
  // A rule needs exactly one symbol before '=': "FF=F" and a line without '=' are skipped with a
  // warning.
  if (equals == std::string_view::npos || symbol.size() != 1) {
    warnings.push_back(At(
        lineNumber, g2d::FormatText(g2d::Translate("growthplot",
                                                   "\"%1\" is neither Angle, Axiom nor a rule such as F=F+F; skipped."),
                                    {line})));
    return;
  }
  // Rule letters are upper-cased, so "f=F" defines the rule for F.
  const char letter = Upper(symbol.front());
  const std::string text = SymbolText(line.substr(equals + 1), lineNumber, warnings);
  // A symbol refused by RuleSet::MayHaveRule is skipped, and the warning shows it as written.
  if (!RuleSet::MayHaveRule(letter)) {
    warnings.push_back(
        At(lineNumber,
           g2d::FormatText(g2d::Translate("growthplot", "the rule for %1 is skipped: only letters are rewritten here."),
                           {Shown(symbol.front())})));
    return;
  }
  // Repeated rules join: "F=F+" followed by "F=F" gives F the text "F+F".
  for (auto& [known, joined] : body.rules)
    if (known == letter) {
      joined += text;
      return;
    }
  body.rules.emplace_back(letter, text);
}

// The largest N up to 10 whose word stays within ClassicWordTarget.
int32_t SubstitutionsFor(const Definition& d, const std::vector<std::pair<char, std::string>>& rules) {
  // Only the count of each byte is tracked, never the word itself, so the cost of a step does not
  // grow with the word's length.
  std::array<uint64_t, 256> counts{};
  for (const char c : d.axiom) ++counts[static_cast<unsigned char>(c)];
  std::array<const std::string*, 256> rule{};
  for (const auto& [letter, text] : rules) rule[static_cast<unsigned char>(letter)] = &text;
  // Saturating addition: counts never wrap, and a saturated total is always above the target.
  const auto add = [](uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; };
  int32_t n = 0;
  // Example: axiom "F" with F=F+F gives lengths 3, 7, 15 and so on; a symbol without a rule copies
  // itself unchanged.
  while (n < 10) {
    std::array<uint64_t, 256> next{};
    uint64_t total = 0;
    for (size_t c = 0; c < 256; ++c) {
      if (counts[c] == 0) continue;
      if (rule[c] == nullptr) {
        next[c] = add(next[c], counts[c]);
        continue;
      }
      for (const char r : *rule[c]) next[static_cast<unsigned char>(r)] = add(next[static_cast<unsigned char>(r)], counts[c]);
    }
    for (const uint64_t v : next) total = add(total, v);
    // The loop breaks before counts is replaced, so n counts only steps whose word stays within
    // the target.
    if (total > ClassicWordTarget) break;
    counts = next;
    ++n;
  }
  return n;
}

// An entry that already has an error is left as it is. Otherwise it needs a non-empty Axiom and an
// Angle, and every other field gets a fixed value.
void FinishEntry(Body& body, int endLine) {
  ClassicEntry& e = body.entry;
  if (!e.error.empty()) return;
  if (!body.hasAxiom || e.definition.axiom.empty()) {
    e.error = At(endLine, g2d::Translate("growthplot", "the entry has no Axiom."));
    return;
  }
  if (!body.hasAngle) {
    e.error = At(endLine, g2d::Translate("growthplot", "the entry has no Angle."));
    return;
  }
  Definition& d = e.definition;
  d.name = e.name;
  // F and G rewrite to themselves unless the entry gives them rules.
  d.ruleF = "F";
  d.ruleG = "G";
  std::vector<LetterRule> others;
  for (const auto& [letter, text] : body.rules) {
    if (letter == 'F')
      d.ruleF = text;
    else if (letter == 'G')
      d.ruleG = text;
    else
      others.push_back({letter, text, 0});
  }
  d.otherRules = RulesText(others);
  // Angle is the number of equal turns in a full circle: Angle 6 gives 360/6 = 60 degrees.
  // ReadBodyLine keeps only values above zero, so the division is never by zero.
  d.angle = FormatBound(360.0 / body.angleCount);
  d.length = "1";
  // This uses body.rules, which include F and G, rather than d.otherRules.
  d.substCount = SubstitutionsFor(d, body.rules);
  d.x1 = "-1";
  d.x2 = "1";
  d.y1 = "-1";
  d.y2 = "1";
  d.random = "0";
  d.style = DrawStyle::Curve;
  d.classic = true;
}

}  // namespace

// The first entry whose name matches, ignoring ASCII case; nullptr when none does.
const ClassicEntry* ClassicCollection::Find(std::string_view name) const {
  for (const ClassicEntry& e : entries)
    if (SameIgnoringCase(e.name, name)) return &e;
  return nullptr;
}

// The first entry that reports Usable(); nullptr when none does.
const ClassicEntry* ClassicCollection::FirstUsable() const {
  for (const ClassicEntry& e : entries)
    if (e.Usable()) return &e;
  return nullptr;
}

// True only for names whose last two characters are '.' and 'l' or 'L': "a.l" and "a.L" match,
// "a.ls" does not.
bool IsClassicFileName(std::string_view fileName) {
  return fileName.size() >= 2 && fileName[fileName.size() - 2] == '.' && Lower(fileName.back()) == 'l';
}

bool ReadClassicCollection(std::string_view text, std::string_view fileName, ClassicCollection& out,
                           std::string& error) {
  const std::string file(fileName);
  // The size is checked before anything is parsed; shifting by 20 turns the byte limit into MiB.
  if (text.size() > ClassicFileMaxBytes) {
    error = g2d::FormatText(g2d::Translate("growthplot", "%1: the file is larger than %2 MiB; it is not read."),
                            {file, std::to_string(ClassicFileMaxBytes >> 20)});
    return false;
  }
  // A UTF-8 byte order mark is skipped so that it does not become part of the first name.
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
  ClassicCollection c;
  bool inside = false;
  Body body;
  std::string pendingName;
  int pendingLine = 0;
  int lineNumber = 0;
  // begin resets the Body, strips control characters and blanks from the name and converts it with
  // Utf8OrWindows1252; an empty name gets a placeholder that holds its line number.
  const auto begin = [&](std::string_view rawName, int line) {
    body = Body{};
    std::string name(Trim(rawName));
    body.entry.line = line;
    // Control characters have no place in a name (nor on a field's line).
    std::erase_if(name, [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f; });
    name = std::string(Trim(name));
    name = g2d::Utf8OrWindows1252(name);
    if (name.empty()) {
      name = "(no name, line " + std::to_string(line) + ")";
      body.entry.warnings.push_back(At(line, g2d::Translate("growthplot", "the entry has no name.")));
    }
    body.entry.name = name;
    inside = true;
  };
  // The line of each name's first entry, by its name in lower case.
  std::unordered_map<std::string, int> firstLines;
  // end finishes the entry and always keeps it, errors included, so its report can still be shown.
  const auto end = [&](int line) {
    FinishEntry(body, line);
    std::string key = body.entry.name;
    for (char& ch : key) ch = Lower(ch);
    // emplace keeps the line of the first entry with this lower-cased name; each later one warns
    // and points back to it.
    const auto [earlier, fresh] = firstLines.emplace(std::move(key), body.entry.line);
    if (!fresh)
      c.warnings.push_back(
          At(body.entry.line,
             g2d::FormatText(
                 g2d::Translate("growthplot",
                                "the name \"%1\" is used before, on line %2; --entry and the list find the first."),
                 {body.entry.name, std::to_string(earlier->second)})));
    c.entries.push_back(std::move(body.entry));
    inside = false;
  };

  for (size_t pos = 0; pos < text.size();) {
    ++lineNumber;
    size_t stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view line = text.substr(pos, stop - pos);
    // "\r\n", "\n" and a lone "\r" all end a line.
    pos = stop + (stop + 1 < text.size() && text[stop] == '\r' && text[stop + 1] == '\n' ? 2 : 1);
    // ';' starts a comment that runs to the end of the line, inside rules as well.
    if (const size_t semicolon = line.find(';'); semicolon != std::string_view::npos) line = line.substr(0, semicolon);

    // A line may close an entry and open the next; go through its pieces.
    while (!Trim(line).empty()) {
      if (inside) {
        const size_t open = line.find('{'), close = line.find('}');
        // Because npos is the largest value, this also holds when the line has '{' but no '}'.
        // After end, inside is false, and the loop reads the same line again as the start of the
        // next entry.
        if (open < close) {
          // A new entry while this one is open: this one lacks its "}".
          body.entry.error = At(
              lineNumber, g2d::Translate("growthplot", "the entry is not closed with } before the next one begins."));
          end(lineNumber);
          continue;  // read the line again, outside
        }
        // The text before '}' is body; when there is no '}', substr with npos takes the whole
        // line.
        ReadBodyLine(line.substr(0, close), lineNumber, body);
        if (close == std::string_view::npos) break;
        end(lineNumber);
        // Whatever follows '}' may open another entry, as in "} B {".
        line = line.substr(close + 1);
        continue;
      }
      const size_t open = line.find('{');
      // Outside an entry, a line with no braces is held as the name of the next entry; a second
      // such line replaces it with a warning.
      if (open == std::string_view::npos) {
        if (const size_t close = line.find('}'); close != std::string_view::npos) {
          c.warnings.push_back(At(lineNumber, g2d::Translate("growthplot", "a } that closes no entry; skipped.")));
          line = line.substr(close + 1);
          continue;
        }
        if (!pendingName.empty())
          c.warnings.push_back(
              At(pendingLine,
                 g2d::FormatText(g2d::Translate("growthplot", "\"%1\" is followed by no {; skipped."), {pendingName})));
        pendingName = std::string(Trim(line));
        pendingLine = lineNumber;
        break;
      }
      const std::string_view before = Trim(line.substr(0, open));
      // A name on its own line followed by a lone "{" uses the held name; otherwise the text
      // before '{' is the name and any held name is dropped.
      if (before.empty() && !pendingName.empty()) {
        begin(pendingName, pendingLine);
      } else {
        if (!pendingName.empty())
          c.warnings.push_back(
              At(pendingLine,
                 g2d::FormatText(g2d::Translate("growthplot", "\"%1\" is followed by no {; skipped."), {pendingName})));
        begin(before, lineNumber);
      }
      pendingName.clear();
      line = line.substr(open + 1);
    }
  }
  // An entry still open at the end of the file gets an error but is kept.
  if (inside) {
    body.entry.error = At(lineNumber, g2d::Translate("growthplot", "the file ends before the entry's }."));
    end(lineNumber);
  }
  if (!pendingName.empty())
    c.warnings.push_back(
        At(pendingLine,
           g2d::FormatText(g2d::Translate("growthplot", "\"%1\" is followed by no {; skipped."), {pendingName})));
  // Parsing fails only when no entry was found at all; out is left untouched whenever false is
  // returned.
  if (c.entries.empty()) {
    error = g2d::FormatText(
        g2d::Translate("growthplot",
                       "%1: no entry (a name followed by { ... }) was found; this is not an L-system collection."),
        {file});
    return false;
  }
  out = std::move(c);
  return true;
}

bool LoadClassicCollection(const std::string& path, ClassicCollection& out, std::string& error) {
  std::string text;
  // The same byte limit is passed to ReadFileBytes as the one ReadClassicCollection checks.
  if (!ReadFileBytes(path, ClassicFileMaxBytes, text, error)) return false;
  return ReadClassicCollection(text, path, out, error);
}

// Symbols that IgnoredClassicSymbols finds in the axiom and in every rule text, except those
// letters that have a rule of their own.
std::string IgnoredSymbols(const Definition& d) {
  std::vector<LetterRule> rules;
  std::string unused;
  ParseRules(d.otherRules, rules, unused, true);
  std::string texts = d.axiom + d.ruleF + d.ruleG;
  for (const LetterRule& r : rules) texts += r.text;
  std::string ignored;
  for (const char c : IgnoredClassicSymbols(texts)) {
    const bool rewritten = std::any_of(rules.begin(), rules.end(), [c](const LetterRule& r) { return r.letter == c; });
    if (!rewritten) ignored += c;
  }
  return ignored;
}

// The error comes first, then each warning, and every line starts with the entry's name.
std::vector<std::string> EntryReport(const ClassicEntry& entry) {
  std::vector<std::string> lines;
  if (!entry.error.empty()) lines.push_back(entry.name + ": " + entry.error);
  for (const std::string& w : entry.warnings) lines.push_back(entry.name + ": " + w);
  return lines;
}

}  // namespace growthplot
