/*
 * Reads and writes growthplot definition files. ReadDefinition walks the text line by line. The
 * first line that is not blank or a comment must carry the format name and a version. After it,
 * each line is either a rule or a `key = value` whose key is looked up in Keys, checked against
 * the file's version and against repeats, and parsed into a local Definition. That Definition is
 * handed to the caller only once every required key has been seen. WriteDefinition builds the text
 * in a fixed key order, SaveDefinitionFile writes it to a ".part" file that is then renamed to the
 * path, and LoadDefinitionFile reads the bytes with ReadFileBytes before parsing them.
 */
#include "growthplot/LSystemFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Translate.h"
#include "growthplot/LSystem.h"
#include "growthplot/Plotter.h"

namespace growthplot {

namespace {

// The blanks that must separate "rule" or the format name from what follows; a carriage return
// counts as one too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The preset of that caption (ASCII letters in any case), or nullopt.
std::optional<Preset> PresetNamed(std::string_view caption) {
  // Lowers only A to Z, so captions compare without case for ASCII letters and byte for byte
  // otherwise; "KOCH curve" and "Koch Curve" compare equal.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Presets are tried in enum order, and the first whose caption matches is returned.
  for (int i = 0; i < PresetCount; ++i) {
    const std::string& name = PresetFor(static_cast<Preset>(i)).name;
    // The sizes are compared first because the three-iterator std::equal reads as many bytes of
    // caption as name has.
    if (name.size() == caption.size() &&
        std::equal(name.begin(), name.end(), caption.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
      return static_cast<Preset>(i);
  }
  // No caption matched; ReadDefinition then reports the value together with every caption.
  return std::nullopt;
}

// Length of the valid UTF-8 sequence at the start of `text`, or 0.
size_t Utf8SequenceLength(std::string_view text) {
  // The caller passes non-empty text; the lead byte alone decides how long the sequence must be.
  const auto b0 = static_cast<unsigned char>(text[0]);
  // An ASCII byte is a sequence of one, except NUL, which is refused as not text.
  if (b0 < 0x80) return b0 == 0 ? 0 : 1;
  size_t length;
  uint32_t min;
  // The lead bytes 0xc0 and 0xc1 are left out because they could only start overlong two-byte
  // forms of ASCII.
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    length = 2;
    min = 0x80;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    length = 3;
    min = 0x800;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the line is not valid.
  if (text.size() < length) return 0;
  // The lead byte carries 7 - length payload bits: for length 3, 0x7f >> 3 = 0x0f keeps its low
  // four bits, and for length 2, 0x1f keeps five.
  uint32_t code = b0 & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Each continuation byte must have the form 10xxxxxx and adds six bits to the code point.
    if ((b & 0xc0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3f);
  }
  // Overlong forms (below min), values beyond U+10FFFF and UTF-16 surrogates are refused; E0 80 80
  // decodes to 0, which is under 0x800, so it gives 0.
  if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

// The 1-based column of the first byte that is not UTF-8 text, or 0.
size_t BadUtf8Column(std::string_view line) {
  // Steps by whole sequences, so a continuation byte is never taken as the start of a character.
  for (size_t i = 0; i < line.size();) {
    const size_t n = Utf8SequenceLength(line.substr(i));
    // The column is 1-based to match the "byte %1 of the line" message.
    if (n == 0) return i + 1;
    i += n;
  }
  return 0;
}

// Accepts one or two ASCII digits with a value from 0 to 10, with no sign and no blanks: "07"
// gives 7, while "11" and "100" are refused.
bool ParseCount(std::string_view text, int32_t& value) {
  if (text.empty() || text.size() > 2) return false;
  int32_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > 10) return false;
  // value is written only on success, so a refused count leaves the field as it was.
  value = v;
  return true;
}

// The keys a file may carry. Rule lines are recognised before any key lookup and have no Key.
enum class Key { Name, Axiom, Angle, Length, N, X1, X2, Y1, Y2, Random, Style, Preset, Classic };

// Keys are compared exactly, in lower case. Because the map is sorted, the check for missing keys
// walks it alphabetically, so its message lists, for example, "angle, length, n".
const std::map<std::string_view, Key> Keys = {
    {"name", Key::Name}, {"axiom", Key::Axiom}, {"angle", Key::Angle}, {"length", Key::Length},
    {"n", Key::N},       {"x1", Key::X1},       {"x2", Key::X2},       {"y1", Key::Y1},
    {"y2", Key::Y2},     {"random", Key::Random}, {"style", Key::Style}, {"preset", Key::Preset},
    {"classic", Key::Classic},
};

// The first version that knows the key.  "classic" came later than version 2
// but is read in version 2 files: a program that does not know it refuses
// such a file ("unknown key") rather than drawing it with the wrong symbols,
// which a version number of its own would have it do after a warning.
int KeySince(Key key) { return key == Key::Preset || key == Key::Classic ? 2 : 1; }

// WriteDefinition refuses \r as well as \n in a value, because the file format keeps each value on
// one line.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

// Parses into a local Definition d and moves it into out only after the last check has passed;
// every early return goes through fail.
bool ReadDefinition(std::string_view text, std::string_view fileName, Definition& out, std::string& error,
                    std::string& warning) {
  const std::string file(fileName);
  // Formats "file:line: what" into error and returns false, so each check can fail in a single
  // return statement.
  const auto fail = [&](int line, const std::string& what) {
    error = file + ":" + std::to_string(line) + ": " + what;
    return false;
  };
  // Checked before any line is parsed; the message gives the limit in KiB, and 1 << 20 bytes shows
  // as 1024.
  if (text.size() > DefinitionFileMaxBytes)
    return fail(
        1, g2d::FormatText(g2d::Translate("growthplot", "the file is larger than %1 KiB; a definition is a few lines."),
                           {std::to_string(DefinitionFileMaxBytes >> 10)}));
  // A leading UTF-8 byte-order mark is dropped so that the first line can still start with the
  // format name.
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // a byte-order mark

  Definition d;
  // Rules for letters other than F and G, kept in file order and turned into text at the end.
  std::vector<LetterRule> otherRules;
  // Version 0 means the header has not been read yet, so the first significant line is always
  // taken as the header.
  int version = 0;
  std::map<Key, int> seen;            // key and its line
  std::map<char, int> ruleLines;      // letter and its line
  std::vector<std::string> skipped;   // unknown keys of a later version
  int lineNumber = 0;
  // Lines end at \n and pos moves past it. A last line without \n is still read, and a trailing \n
  // adds no empty line.
  for (size_t pos = 0; pos < text.size();) {
    ++lineNumber;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    // Checked on the raw line, comments included, before any trimming.
    if (const size_t column = BadUtf8Column(raw))
      return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "byte %1 of the line is not UTF-8 text."),
                                              {std::to_string(column)}));
    const std::string_view line = TrimBlanks(raw);
    // Blank lines and # comments are skipped, also before the header line.
    if (line.empty() || line.front() == '#') continue;

    if (version == 0) {
      const std::string expected = std::string(DefinitionFormatName) + " " + std::to_string(DefinitionFormatVersion);
      // The name is matched as a prefix; the blank required after it, checked below, refuses
      // "growthplot-lsystem2".
      if (!line.starts_with(DefinitionFormatName))
        return fail(
            lineNumber,
            g2d::FormatText(
                g2d::Translate("growthplot", "this is not a growthplot definition: the first line should be \"%1\"."),
                {expected}));
      const std::string_view number = TrimBlanks(line.substr(DefinitionFormatName.size()));
      int v = 0;
      // Up to six digits keep v well inside an int. "growthplot-lsystem 2" gives 2, while a
      // missing number or a missing blank fails.
      bool digits = !number.empty() && number.size() <= 6 && (line.size() > DefinitionFormatName.size() &&
                                                              IsBlank(line[DefinitionFormatName.size()]));
      for (const char c : number) {
        if (c < '0' || c > '9') digits = false;
        // Digits are added only while every byte so far was a digit.
        if (digits) v = v * 10 + (c - '0');
      }
      // Version 0 is refused. A version above DefinitionFormatVersion is accepted, and it makes
      // unknown keys skippable further on.
      if (!digits || v < 1)
        return fail(
            lineNumber,
            g2d::FormatText(
                g2d::Translate("growthplot",
                               "the format version \"%1\" is not a whole number of 1 or more (expected \"%2\")."),
                {number, expected}));
      version = v;
      continue;
    }

    // Rule lines are recognised before the split at '=', since a rule written as X=text also holds
    // an '='.
    if (line.starts_with("rule") && line.size() > 4 && IsBlank(line[4])) {
      std::vector<LetterRule> rule;
      std::string message;
      // The text after "rule " is parsed as a one-line rule list, with allowFG admitting F and G,
      // which go to ruleF and ruleG.
      if (!ParseRules(line.substr(5), rule, message, /*allowFG=*/true)) {
        // ParseRules counts from its own first line; the message after "line 1: ".
        const size_t colon = message.find(": ");
        return fail(lineNumber, colon == std::string::npos ? message : message.substr(colon + 2));
      }
      // Only the first parsed rule is used; an empty result means the line named no rule at all.
      if (rule.empty())
        return fail(lineNumber,
                    g2d::Translate("growthplot", "\"rule\" needs a letter and its text, as in rule X -> F+X."));
      const LetterRule& r = rule.front();
      // A letter may have one rule only, and this holds for F and G as well; the error names the
      // earlier line.
      if (const auto earlier = ruleLines.find(r.letter); earlier != ruleLines.end())
        return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "%1 already has a rule on line %2."),
                                                {std::string(1, r.letter), std::to_string(earlier->second)}));
      ruleLines[r.letter] = lineNumber;
      // F and G fill their own fields, and every other letter is kept in file order.
      if (r.letter == 'F')
        d.ruleF = r.text;
      else if (r.letter == 'G')
        d.ruleG = r.text;
      else
        otherRules.push_back(r);
      continue;
    }

    // The line is split at the first '=', so a value may itself contain '='.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return fail(lineNumber,
                  g2d::FormatText(g2d::Translate("growthplot", "\"%1\" is not a \"key = value\" line."), {line}));
    const std::string key(TrimBlanks(line.substr(0, equals)));
    const std::string value(TrimBlanks(line.substr(equals + 1)));
    auto known = Keys.find(key);
    // A key of a later version is unknown to an earlier one's file.
    if (known != Keys.end() && KeySince(known->second) > version) known = Keys.end();
    // In a file of this version or an earlier one, an unknown key is an error. Only a newer file's
    // unknown keys are collected for the warning and then ignored.
    if (known == Keys.end()) {
      if (version > DefinitionFormatVersion) {
        skipped.push_back(
            g2d::FormatText(g2d::Translate("growthplot", "%1 (line %2)"), {key, std::to_string(lineNumber)}));
        continue;
      }
      return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "unknown key \"%1\"."), {key}));
    }
    // Repeats are found by Key, not by the spelling, and the line of the first occurrence is
    // named.
    if (const auto earlier = seen.find(known->second); earlier != seen.end())
      return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "\"%1\" is given twice (first on line %2)."),
                                              {key, std::to_string(earlier->second)}));
    seen[known->second] = lineNumber;

    // Expression fields must evaluate, as Draw will evaluate them.
    const auto expression = [&](std::string& field) {
      // Only the error is looked at. The computed value is discarded and the text itself is
      // stored, so Draw evaluates it again.
      std::string evalError;
      (void)g2d::Evaluate(value, evalError);
      if (!evalError.empty())
        return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "%1: \"%2\" cannot be evaluated: %3"),
                                                {key, value, evalError}));
      field = value;
      return true;
    };
    switch (known->second) {
      case Key::Name:
        d.name = value;
        break;
      case Key::Axiom:
        d.axiom = value;
        break;
      case Key::Angle: {
        double degrees;
        // The angle must be a plain decimal, not an expression, and it is stored as written.
        if (!ParseAngle(value, degrees))
          return fail(lineNumber,
                      g2d::FormatText(
                          g2d::Translate("growthplot", "angle: \"%1\" is not a decimal number (such as 60 or 22.5)."),
                          {value}));
        d.angle = value;
        break;
      }
      case Key::Length:
        if (!expression(d.length)) return false;
        break;
      case Key::X1:
        if (!expression(d.x1)) return false;
        break;
      case Key::X2:
        if (!expression(d.x2)) return false;
        break;
      case Key::Y1:
        if (!expression(d.y1)) return false;
        break;
      case Key::Y2:
        if (!expression(d.y2)) return false;
        break;
      case Key::Random:
        if (!expression(d.random)) return false;
        break;
      case Key::N:
        // d.substCount changes only when the whole value is a count from 0 to 10.
        if (!ParseCount(value, d.substCount))
          return fail(
              lineNumber,
              g2d::FormatText(g2d::Translate("growthplot", "n: \"%1\" is not a whole number from 0 to 10."), {value}));
        break;
      case Key::Style:
        // Only these two exact lower-case words are accepted; when the key is absent, d keeps its
        // initial style.
        if (value == "curve")
          d.style = DrawStyle::Curve;
        else if (value == "plant")
          d.style = DrawStyle::Plant;
        else
          return fail(lineNumber,
                      g2d::FormatText(g2d::Translate("growthplot", "style: \"%1\" is neither \"curve\" nor \"plant\"."),
                                      {value}));
        break;
      case Key::Preset:
        // The caption is looked up without case. An unknown caption produces a message listing all
        // captions in enum order.
        d.preset = PresetNamed(value);
        if (!d.preset) {
          std::string captions;
          for (int i = 0; i < PresetCount; ++i)
            captions += (i > 0 ? ", " : "") + PresetFor(static_cast<Preset>(i)).name;
          return fail(lineNumber, g2d::FormatText(g2d::Translate("growthplot", "preset: \"%1\" is not one of %2."),
                                                  {value, captions}));
        }
        break;
      case Key::Classic:
        // Only the exact words "yes" and "no" are accepted.
        if (value == "yes")
          d.classic = true;
        else if (value == "no")
          d.classic = false;
        else
          return fail(
              lineNumber,
              g2d::FormatText(g2d::Translate("growthplot", "classic: \"%1\" is neither \"yes\" nor \"no\"."), {value}));
        break;
    }
  }
  if (version == 0)
    return fail(std::max(lineNumber, 1), g2d::Translate("growthplot", "the file is empty: it holds no definition."));
  std::string missing;
  // name, random, style, preset and classic are optional. Every other key that was not seen is
  // listed in the map's alphabetical order, such as "axiom, n".
  for (const auto& [name, key] : Keys) {
    if (key == Key::Name || key == Key::Random || key == Key::Style || key == Key::Preset || key == Key::Classic ||
        seen.count(key))
      continue;
    missing += missing.empty() ? name : ", " + std::string(name);
  }
  // A missing key has no line of its own, so the error names the last line read.
  if (!missing.empty())
    return fail(lineNumber,
                g2d::FormatText(g2d::Translate("growthplot", "the definition ends without %1."), {missing}));

  // The collected rules are stored as a single text, the form the panel's other-rules field takes.
  d.otherRules = RulesText(otherRules);
  // Cleared on every successful read, so a warning from an earlier call never outlives it.
  warning.clear();
  if (!skipped.empty()) {
    std::string keys;
    for (size_t i = 0; i < skipped.size(); ++i) keys += (i > 0 ? ", " : "") + skipped[i];
    warning =
        g2d::FormatText(g2d::Translate("growthplot", "%1: written by a later version (%2) of growthplot; skipped: %3."),
                        {file, std::to_string(version), keys});
  }
  // out is changed only here, after every check has passed.
  out = std::move(d);
  return true;
}

// Checks every free-text field and then the other rules before building anything, so text is left
// as it was on failure.
bool WriteDefinition(const Definition& d, std::string& text, std::string& error) {
  // Pairs each key, as the message names it, with its field; this list is used only for the
  // line-break check.
  const std::pair<const char*, const std::string*> fields[] = {
      {"name", &d.name}, {"axiom", &d.axiom}, {"rule F", &d.ruleF}, {"rule G", &d.ruleG}, {"angle", &d.angle},
      {"length", &d.length}, {"x1", &d.x1}, {"x2", &d.x2}, {"y1", &d.y1}, {"y2", &d.y2}, {"random", &d.random},
  };
  for (const auto& [key, value] : fields)
    if (HasLineBreak(*value)) {
      error = g2d::FormatText(
          g2d::Translate("growthplot",
                         "%1: the text has a line break; a definition file keeps each value on one line."),
          {key});
      return false;
    }
  // The other rules, one a line, each for a letter other than F, G and f.
  std::vector<LetterRule> otherRules;
  // Parsed so that each rule becomes its own "rule" line. A parse error is prefixed with the name
  // of the field.
  if (!ParseRules(d.otherRules, otherRules, error)) {
    error = g2d::FormatText(g2d::Translate("growthplot", "Other rules, %1"), {error});
    return false;
  }
  // Always written with the current version and in a fixed key order. n and style are derived from
  // fields that are not text.
  std::string t = std::string(DefinitionFormatName) + " " + std::to_string(DefinitionFormatVersion) + "\n";
  t += "name = " + d.name + "\n";
  t += "axiom = " + d.axiom + "\n";
  // rule F and rule G are always written, even when the field is empty.
  t += "rule F -> " + d.ruleF + "\n";
  t += "rule G -> " + d.ruleG + "\n";
  for (const LetterRule& r : otherRules) t += std::string("rule ") + r.letter + " -> " + r.text + "\n";
  t += "angle = " + d.angle + "\n";
  t += "length = " + d.length + "\n";
  t += "n = " + std::to_string(d.substCount) + "\n";
  t += "x1 = " + d.x1 + "\n";
  t += "x2 = " + d.x2 + "\n";
  t += "y1 = " + d.y1 + "\n";
  t += "y2 = " + d.y2 + "\n";
  t += "random = " + d.random + "\n";
  t += "style = " + std::string(StyleName(d.style)) + "\n";
  // preset and classic appear only when they are set.
  if (d.preset) t += "preset = " + PresetFor(*d.preset).name + "\n";
  if (d.classic) t += "classic = yes\n";
  text = std::move(t);
  return true;
}

// Reads in 64 KiB blocks and stops after the block that takes the text past maxBytes. At most
// maxBytes plus one block is held, and ReadDefinition then refuses the text by its size.
bool ReadFileBytes(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = g2d::FormatText(g2d::Translate("growthplot", "%1: cannot be opened: %2."), {path, std::strerror(errno)});
    return false;
  }
  text.clear();
  char buffer[65536];
  // read fails on the last partial block, yet gcount still holds that block's bytes. The loop ends
  // when a read yields nothing.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > maxBytes) break;  // the reader refuses it
  }
  // Only bad() counts as a read error, not the eof and fail bits that a normal end of file sets.
  if (in.bad()) {
    error = g2d::FormatText(g2d::Translate("growthplot", "%1: cannot be read."), {path});
    return false;
  }
  return true;
}

bool LoadDefinitionFile(const std::string& path, Definition& out, std::string& error, std::string& warning) {
  std::string text;
  // The path serves as the file name, so parse errors read "path:line: what".
  if (!ReadFileBytes(path, DefinitionFileMaxBytes, text, error)) return false;
  return ReadDefinition(text, path, out, error, warning);
}

// Writes the whole text to path + ".part" first, so path itself is touched only by the final
// rename.
bool SaveDefinitionFile(const std::string& path, const Definition& definition, std::string& error) {
  std::string text;
  if (!WriteDefinition(definition, text, error)) {
    error = path + ": " + error;
    return false;
  }
  const std::string temporary = path + ".part";
  {
    // The stream lives in this block so that it is closed before the rename.
    std::ofstream outFile(temporary, std::ios::binary | std::ios::trunc);
    if (!outFile) {
      error = g2d::FormatText(g2d::Translate("growthplot", "%1: cannot be written: %2."), {path, std::strerror(errno)});
      return false;
    }
    outFile.write(text.data(), static_cast<std::streamsize>(text.size()));
    // close flushes the stream, so a write that fails only at flush time is still caught by the
    // check after it.
    outFile.close();
    if (!outFile) {
      std::remove(temporary.c_str());
      error = g2d::FormatText(g2d::Translate("growthplot", "%1: writing failed (is the disk full?)."), {path});
      return false;
    }
  }
  // path receives the new text only through this rename. If the rename fails, the ".part" file is
  // removed.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = g2d::FormatText(g2d::Translate("growthplot", "%1: cannot be written: %2."), {path, std::strerror(errno)});
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace growthplot
