// Reading and writing IFS collections.
#include "chaosdice/IfsFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "Graph2d/core/Portable.h"
#include "Graph2d/core/TextEncoding.h"
#include "Graph2d/core/Translate.h"

namespace chaosdice {

namespace {

// The prefix that a comment must start with, after its ';' and leading blanks, to be read as this
// program's data. WriteIfsText writes it the same way.
constexpr std::string_view MetaTag = "chaosdice:";

// Newlines are not blanks here, because Parser handles '\n' and '\r' itself to count lines.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
// Bytes below 0x20 and DEL. The bytes of multi-byte UTF-8 sequences are all 0x80 or above, so they
// never count.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits on blanks only, and runs of blanks give no empty tokens: " window  1 2" gives "window",
// "1", "2".
std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) tokens.push_back(s.substr(start, i - start));
  }
  return tokens;
}

// A finite decimal number, the whole token: "0.5", "-.25", "+1e-3".
std::optional<double> Number(std::string_view token) {
  // One leading '+' is allowed and dropped before conversion, so "++1" still fails on the next
  // check. The conversion must consume the whole token and give a finite value, so "1.5x", "inf"
  // and "nan" are refused.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty() || token.front() == '+') return std::nullopt;
  double v = 0;
  const auto [end, ec] = g2d::FromChars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// "#rrggbb"
std::optional<g2d::Rgb> Colour(std::string_view token) {
  // Exactly '#' and six hex digits. Each pair is read on its own in base 16, so "#0000c8" gives 0,
  // 0, 200.
  if (token.size() != 7 || token[0] != '#') return std::nullopt;
  std::array<uint8_t, 3> bytes{};
  for (int k = 0; k < 3; ++k) {
    unsigned v = 0;
    const char* first = token.data() + 1 + 2 * k;
    const auto [end, ec] = std::from_chars(first, first + 2, v, 16);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    bytes[k] = static_cast<uint8_t>(v);
  }
  return g2d::Rgb{bytes[0], bytes[1], bytes[2]};
}

// The lower-case letter of c among ASCII, Latin-1 and Latin Extended-A.
char32_t LowerLatin(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  // Latin-1 capitals À..Þ have their small forms 0x20 higher. 0xd7 is the multiplication sign and
  // has no small form.
  if (c >= 0xc0 && c <= 0xde && c != 0xd7) return c + 0x20;
  // In these blocks a capital sits at an even code point and its small letter at the next odd one,
  // so setting the low bit lowers: U+010C Č becomes U+010D č.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14a && c <= 0x177)) return c | 1;
  // Here capitals are odd and their small letters follow them: U+0141 Ł becomes U+0142 ł. An even
  // code point is left as it is.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e)) return (c & 1) != 0 ? c + 1 : c;
  // Ÿ at U+0178 has its small form ÿ in Latin-1, at 0xff.
  if (c == 0x178) return 0xff;
  return c;
}

// Decodes UTF-8 one code point at a time and lowers each one, giving the key that SameIfsName and
// FindIfsEntry compare.
std::u32string Folded(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const size_t n = g2d::Utf8SequenceAt(utf8, i, &c);
    if (n == 0) {
      // An undecodable byte advances the scan by one byte and becomes 0xdc00 plus its value, so
      // two stray bytes match only when they are equal.
      out += static_cast<char32_t>(0xdc00 + static_cast<unsigned char>(utf8[i]));  // keeps a stray byte apart
      ++i;
    } else {
      out += LowerLatin(c);
      i += n;
    }
  }
  return out;
}

// A name marked three-dimensional: "... (3D)" or "...(3d)" at its end.
bool MarkedThreeDimensional(std::string_view name) {
  // The name is trimmed first, so "fern (3D) " counts. Only the last four characters are compared,
  // lower-cased, so "(3D)", "(3d)" and "x(3D)" all match.
  name = Trim(name);
  if (name.size() < 4) return false;
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "(3d)";
}

std::string Shortest(double v);

constexpr size_t NumbersPerMap = 7;
// The thirteen numbers of a 3D map are used only to recognise unmarked 3D entries in Close.
constexpr size_t NumbersPerMap3D = 13;

// One pass over the text: words, braces and comments, each with its line,
// into a small state machine of entries.
class Parser {
 public:
  explicit Parser(std::string_view fileName) : file_(fileName) {}

  // One scan by character: newlines advance the line count, ';' starts a comment that runs to the
  // line's end, braces open and close entries, and every other run of characters is a word handed
  // to Word.
  IfsFileReading Run(std::string_view text) {
    text_ = text;
    int line = 1;
    int lastTokenLine = 0;
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n' || c == '\r') {
        // CR LF counts as one line end; CR or LF alone counts as one each.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
      } else if (IsSpace(c)) {
        ++i;
      } else if (c == ';') {
        size_t end = i + 1;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        // Only a comment that is the first thing on its line reaches Comment. A comment after a
        // word or brace on the same line is dropped, so the meta line must stand alone.
        if (lastTokenLine != line) Comment(Trim(text.substr(i + 1, end - i - 1)), line);
        i = end;
      } else if (c == '{') {
        lastTokenLine = line;
        OpenBrace(i, line);
        ++i;
      } else if (c == '}') {
        lastTokenLine = line;
        CloseBrace(line);
        ++i;
      } else {
        size_t end = i + 1;
        // Words also stop at ';', '{' and '}', so "fern{" gives the word "fern" and then the
        // brace.
        while (end < text.size() && !IsSpace(text[end]) && text[end] != '\n' && text[end] != '\r' &&
               text[end] != ';' && text[end] != '{' && text[end] != '}')
          ++end;
        lastTokenLine = line;
        Word({i, end, line});
        i = end;
      }
    }
    // If the text ends inside an entry, the entry is reported as unclosed and finished, so it
    // becomes an error and not an entry.
    if (open_) {
      EntryError(
          entryLine_,
          g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "položka „%1“ nemá uzavírací „}“"), {entry_.name}),
          false);
      Finish();
    }
    // Words after the last entry, with no '{' following them, are reported as stray.
    StrayWords();
    return std::move(reading_);
  }

 private:
  struct Span {
    size_t begin = 0, end = 0;
    int line = 0;
  };

  // Spans point into the text given to Run, so text_ must stay valid while they are read.
  std::string_view Text(const Span& s) const { return text_.substr(s.begin, s.end - s.begin); }

  void FileError(int line, std::string message) {
    reading_.errors.push_back({std::string(file_), line, std::move(message), {}});
  }

  // The entry's first problem is its one line; later ones are only counted.
  // withName: the message does not name the entry itself.
  void EntryError(int line, std::string message, bool withName = true) {
    ++entryProblems_;
    if (entryProblems_ > 1) return;
    // The entry's name is added only when it is non-empty.
    if (withName && !entry_.name.empty()) {
      message = g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "%1 v položce „%2“"), {message, entry_.name});
    }
    entryError_ = {std::string(file_), line, std::move(message), entry_.name};
  }

  // Words outside any entry before a name: each line of them, one error.
  void StrayWords() {
    for (size_t k = 0; k < pending_.size();) {
      size_t last = k;
      while (last + 1 < pending_.size() && pending_[last + 1].line == pending_[k].line) ++last;
      // Pending words on one line form a group. The text from the first word's start to the last
      // word's end is quoted, blanks between included, and each line gets one error.
      const std::string words = Utf8OrWindows1252(text_.substr(pending_[k].begin, pending_[last].end - pending_[k].begin));
      FileError(pending_[k].line,
                g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "text „%1“ nepatří k žádné položce; chybí „{“?"),
                                {words}));
      k = last + 1;
    }
    pending_.clear();
  }

  void Word(const Span& word) {
    if (!open_) {
      pending_.push_back(word);
      return;
    }
    numbers_.push_back(word);
  }

  void OpenBrace(size_t at, int line) {
    if (open_) {
      // A "{" inside an entry: the entry lacks its "}", and the words before
      // the "{" on its line name the next one.
      size_t first = numbers_.size();
      while (first > 0 && numbers_[first - 1].line == line) --first;
      // These words move to pending_, and the open entry keeps only the numbers from earlier
      // lines.
      pending_.assign(numbers_.begin() + static_cast<std::ptrdiff_t>(first), numbers_.end());
      numbers_.resize(first);
      EntryError(
          entryLine_,
          g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "položka „%1“ nemá uzavírací „}“ před další položkou"),
                          {entry_.name}),
          false);
      // Finish records the unclosed entry as an error before the new one opens.
      Finish();
    }
    // The name: the words on the line of the "{", else on the last line
    // with words before it.
    Span name{at, at, line};
    if (!pending_.empty()) {
      const int nameLine = pending_.back().line;
      size_t first = pending_.size() - 1;
      while (first > 0 && pending_[first - 1].line == nameLine) --first;
      name = {pending_[first].begin, pending_.back().end, nameLine};
      pending_.resize(first);
    }
    StrayWords();
    // The name spans from the first word to the last, so it keeps its inner blanks, as in
    // "Barnsley fern".
    Open(Text(name), name.line);
  }

  void CloseBrace(int line) {
    if (!open_) {
      StrayWords();
      FileError(line, g2d::Translate("chaosdice::IfsFile", "„}“ bez otevřené položky"));
      return;
    }
    Close(line);
  }

  void Comment(std::string_view comment, int line) {
    // Meta data counts only inside an open entry that is not being skipped as 3D.
    if (open_ && !skipping_ && comment.substr(0, MetaTag.size()) == MetaTag) Meta(comment.substr(MetaTag.size()), line);
  }

  // Resets every per-entry field that Meta, Close, Maps and Finish read.
  void Open(std::string_view rawName, int n) {
    open_ = true;
    skipping_ = false;
    entryProblems_ = 0;
    entry_ = Ifs{};
    entry_.name = Utf8OrWindows1252(rawName);
    entryLine_ = n;
    numbers_.clear();
    colours_.clear();
    coloursLine_ = 0;
    // A 3D name marks the entry for skipping from the start, so its meta comments are never read.
    threeD_ = MarkedThreeDimensional(entry_.name);
    if (threeD_) skipping_ = true;
    if (entry_.name.empty()) EntryError(n, g2d::Translate("chaosdice::IfsFile", "položka nemá název"), false);
    // The check runs byte by byte on the converted name, and stops at the first control byte so
    // there is only one error.
    for (char c : entry_.name) {
      if (IsControl(c)) {
        EntryError(n, g2d::Translate("chaosdice::IfsFile", "název položky obsahuje nepřípustný znak"), false);
        break;
      }
    }
  }

  void Meta(std::string_view text, int n) {
    const auto tokens = Tokens(text);
    // Items are consumed in groups. "window" takes the next four tokens, and "colours" runs to the
    // next "window" or the line's end, so the two may come in either order. Any bad item ends the
    // line with one error, and a later meta line replaces what an earlier one set.
    for (size_t i = 0; i < tokens.size();) {
      if (tokens[i] == "window") {
        std::array<double, 4> w{};
        for (int k = 0; k < 4; ++k) {
          const auto value = i + 1 + k < tokens.size() ? Number(tokens[i + 1 + k]) : std::nullopt;
          if (!value) {
            EntryError(n, g2d::Translate("chaosdice::IfsFile", "okno potřebuje čtyři čísla x1 x2 y1 y2"));
            return;
          }
          w[k] = *value;
        }
        const IfsWindow window{w[0], w[1], w[2], w[3]};
        if (!window.Usable()) {
          EntryError(n, g2d::Translate("chaosdice::IfsFile", "v okně musí být x1 < x2 a y1 < y2"));
          return;
        }
        entry_.window = window;
        i += 5;
      } else if (tokens[i] == "colours") {
        std::vector<g2d::Rgb> colours;
        for (++i; i < tokens.size() && tokens[i] != "window"; ++i) {
          const auto colour = Colour(tokens[i]);
          if (!colour) {
            EntryError(n, g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "barva „%1“ není ve tvaru #rrggbb"),
                                          {Utf8OrWindows1252(tokens[i])}));
            return;
          }
          colours.push_back(*colour);
        }
        colours_ = std::move(colours);
        // A non-zero coloursLine_ tells Maps that a colours item was given. A bare "colours" still
        // counts, and then fails the count check.
        coloursLine_ = n;
      } else {
        EntryError(
            n, g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "neznámý údaj „%1“ (známé jsou window a colours)"),
                               {Utf8OrWindows1252(tokens[i])}));
        return;
      }
    }
  }

  void Close(int n) {
    if (!threeD_ && entryProblems_ == 0) {
      // Numbers that come in thirteens and not in sevens: a 3D entry without its mark.
      threeD_ = !numbers_.empty() && numbers_.size() % NumbersPerMap != 0 && numbers_.size() % NumbersPerMap3D == 0;
    }
    // Maps runs only on an entry with no problems. Finish then adds the entry or reports it.
    if (!threeD_ && entryProblems_ == 0) Maps(n);
    Finish();
  }

  void Maps(int n) {
    std::vector<double> values;
    values.reserve(numbers_.size());
    for (const Span& number : numbers_) {
      const std::string_view token = Text(number);
      const auto value = Number(token);
      if (!value) {
        // Each bad number counts as a problem. Its position is its place within its map: the 12th
        // number overall (values.size() 11) is number 11 % 7 + 1 = 5, that is e.
        EntryError(number.line,
                   g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "číslo %1 („%2“) není konečné číslo"),
                                   {std::to_string(values.size() % NumbersPerMap + 1), Utf8OrWindows1252(token)}));
      }
      // A placeholder 0 keeps the positions of later numbers right.
      values.push_back(value.value_or(0.0));
    }
    if (entryProblems_ > 0) return;
    const size_t count = numbers_.size() / NumbersPerMap;
    if (numbers_.empty()) {
      EntryError(
          n, g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "položka „%1“ nemá žádné zobrazení"), {entry_.name}),
          false);
      return;
    }
    if (numbers_.size() % NumbersPerMap != 0) {
      const size_t rest = numbers_.size() % NumbersPerMap;
      // With 16 numbers, count is 2 and rest is 2. The error points at the line of the 15th
      // number, where the third map starts.
      EntryError(
          numbers_[count * NumbersPerMap].line,
          g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "zobrazení %1 má jen %2 ze 7 čísel a b c d e f p"),
                          {std::to_string(count + 1), std::to_string(rest)}));
      return;
    }
    if (count > static_cast<size_t>(MaxIfsMaps)) {
      // The error points at the first number of map MaxIfsMaps + 1.
      EntryError(numbers_[MaxIfsMaps * NumbersPerMap].line,
                 g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "položka „%1“ má %2 zobrazení, víc než %3"),
                                 {entry_.name, std::to_string(count), std::to_string(MaxIfsMaps)}),
                 false);
      return;
    }
    double sum = 0;
    for (size_t k = 0; k < count; ++k) {
      const auto v = [&](size_t j) { return values[k * NumbersPerMap + j]; };
      // A negative probability rejects the whole entry at once. The maps already pushed go with
      // it, because Finish keeps no entry that has a problem.
      if (v(6) < 0) {
        EntryError(
            numbers_[k * NumbersPerMap + 6].line,
            g2d::FormatText(g2d::Translate("chaosdice::IfsFile",
                                           "položku „%1“ nelze použít: zobrazení %2 má zápornou pravděpodobnost %3"),
                            {entry_.name, std::to_string(k + 1), Shortest(v(6))}),
            false);
        return;
      }
      sum += v(6);
      entry_.maps.push_back({v(0), v(1), v(2), v(3), v(4), v(5), v(6), {}});
    }
    // Colours are checked only when a colours item was read; without one, the palette is used.
    if (coloursLine_ != 0 && colours_.size() != entry_.maps.size()) {
      EntryError(coloursLine_, g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "barev je %1, zobrazení %2"),
                                               {std::to_string(colours_.size()), std::to_string(entry_.maps.size())}));
      return;
    }
    // All-zero probabilities, or a sum that overflows to infinity, are refused.
    if (!(sum > 0 && std::isfinite(sum))) {
      EntryError(
          n,
          g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "součet pravděpodobností položky „%1“ musí být kladný"),
                          {entry_.name}),
          false);
      return;
    }
    for (size_t k = 0; k < entry_.maps.size(); ++k) {
      // Without colours the palette repeats: map k takes MapPalette[k % size].
      entry_.maps[k].colour = coloursLine_ != 0 ? colours_[k] : MapPalette[k % MapPalette.size()];
    }
  }

  void Finish() {
    open_ = false;
    skipping_ = false;
    const IfsFileError where{std::string(file_), entryLine_, {}, entry_.name};
    // Every named entry is remembered, broken and 3D ones too. A later entry with the same folded
    // name gets one warning, naming the first match's line.
    if (!entry_.name.empty()) {
      for (const auto& [name, line] : names_) {
        if (SameIfsName(name, entry_.name)) {
          IfsFileError warning = where;
          warning.message = g2d::FormatText(
              g2d::Translate("chaosdice::IfsFile",
                             "název položky „%1“ už má položka na řádku %2; --entry vybere první použitelnou"),
              {entry_.name, std::to_string(line)});
          reading_.warnings.push_back(std::move(warning));
          break;
        }
      }
      names_.emplace_back(entry_.name, entryLine_);
    }
    // A 3D entry ends here with only its warning, even if a problem was counted for it.
    if (threeD_) {
      IfsFileError warning = where;
      warning.message =
          g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "trojrozměrné IFS (3D) „%1“ vynecháno"), {entry_.name});
      reading_.warnings.push_back(std::move(warning));
      return;
    }
    if (entryProblems_ > 0) {
      // When there were more problems, the kept message gets the count of the others: 3 problems
      // add 2.
      if (entryProblems_ > 1) {
        entryError_.message = g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "%1 (a další chyby v položce: %2)"),
                                              {entryError_.message, std::to_string(entryProblems_ - 1)});
      }
      reading_.errors.push_back(std::move(entryError_));
      return;
    }
    // entry_ is moved out; Open resets it before it is used again.
    reading_.entries.push_back(std::move(entry_));
  }

  std::string_view file_;
  std::string_view text_;
  IfsFileReading reading_;
  std::vector<Span> pending_;  // words outside entries since the last brace
  // Names with the line of their entry, for the duplicate-name warning.
  std::vector<std::pair<std::string, int>> names_;
  bool open_ = false;
  bool skipping_ = false;  // a 3D entry: its numbers are not read
  bool threeD_ = false;
  int entryProblems_ = 0;
  // The current entry's first problem; it is meaningful only while entryProblems_ > 0.
  IfsFileError entryError_;
  Ifs entry_;
  int entryLine_ = 0;
  std::vector<Span> numbers_;  // the words between the braces
  std::vector<g2d::Rgb> colours_;
  int coloursLine_ = 0;
};

std::string Shortest(double v) {
  std::array<char, 32> buffer{};
  // On failure of g2d::ToChars, "0" is written instead.
  const auto [end, ec] = g2d::ToChars(buffer.data(), buffer.data() + buffer.size(), v);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string Hex(g2d::Rgb c) {
  char buffer[8];
  // Two lower-case hex digits per channel. The 8-byte buffer holds the seven characters and the
  // terminating NUL, and Colour reads this form back.
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

}  // namespace

std::string IfsFileError::Text() const { return file + ":" + std::to_string(line) + ": " + message; }

std::vector<IfsFileError> IfsFileReading::Problems() const {
  std::vector<IfsFileError> all = errors;
  all.insert(all.end(), warnings.begin(), warnings.end());
  // The stable sort on line alone keeps errors ahead of warnings on equal lines, and line-0 file
  // errors come first.
  std::stable_sort(all.begin(), all.end(), [](const IfsFileError& l, const IfsFileError& r) { return l.line < r.line; });
  return all;
}

bool SameIfsName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

const Ifs* FindIfsEntry(const std::vector<Ifs>& entries, std::string_view name) {
  // The wanted name is folded once and each entry's name on every comparison, and the first match
  // in file order wins.
  const std::u32string wanted = Folded(name);
  for (const Ifs& e : entries) {
    if (Folded(e.name) == wanted) return &e;
  }
  return nullptr;
}

const IfsFileError* FindIfsEntryProblem(const IfsFileReading& reading, std::string_view name) {
  const IfsFileError* found = nullptr;
  // Errors are searched before warnings, and only a strictly smaller line replaces the find, so on
  // a tie the error wins. Problems with no entry are passed over.
  for (const auto* list : {&reading.errors, &reading.warnings}) {
    for (const IfsFileError& e : *list) {
      if (!e.entry.empty() && SameIfsName(e.entry, name) && (found == nullptr || e.line < found->line)) found = &e;
    }
  }
  return found;
}

std::string Utf8OrWindows1252(std::string_view text) { return g2d::Utf8OrWindows1252(text); }

IfsFileReading ParseIfsText(std::string_view text, std::string_view fileName) {
  return Parser(fileName).Run(text);
}

IfsFileReading ReadIfsFile(const std::string& path) {
  IfsFileReading reading;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reading.errors.push_back({path, 0, g2d::Translate("chaosdice::IfsFile", "soubor nelze otevřít"), {}});
    return reading;
  }
  std::string text;
  char buffer[65536];
  // Reads in 64 KiB blocks. The gcount test keeps the last partial block, whose read sets failbit.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // Checked after each block, so at most one block past the limit is read before giving up.
    if (text.size() > MaxIfsFileBytes) {
      reading.errors.push_back({path, 0, g2d::Translate("chaosdice::IfsFile", "soubor je větší než 16 MB"), {}});
      return reading;
    }
  }
  // bad() marks a real read failure; eof and fail at the end of the file are normal here.
  if (in.bad()) {
    reading.errors.push_back({path, 0, g2d::Translate("chaosdice::IfsFile", "soubor nelze přečíst"), {}});
    return reading;
  }
  return ParseIfsText(text, path);
}

std::string CleanIfsName(std::string_view name) {
  std::string clean;
  // Each forbidden byte becomes a blank, then the ends are trimmed: "a{b}" gives "a b", and "{;}"
  // gives "ifs". Parser's words stop at these characters, so the name reads back as the same
  // words.
  for (char c : name) clean += (IsControl(c) || c == '{' || c == '}' || c == ';') ? ' ' : c;
  std::string trimmed(Trim(clean));
  return trimmed.empty() ? std::string("ifs") : trimmed;
}

std::string WriteIfsText(const std::vector<Ifs>& entries) {
  // The header is a ';' comment outside every entry, so Parser ignores it.
  std::string out = "; IFS collection written by chaosdice: a b c d e f p of x' = ax + by + e, y' = cx + dy + f\n";
  for (const Ifs& ifs : entries) {
    out += '\n';
    out += CleanIfsName(ifs.name);
    // The meta comment stands first on its own line after the '{' line, as Parser requires.
    out += " {\n  ; ";
    out += MetaTag;
    // The window is written only when present and usable. The colours item is always written, one
    // per map, so reading back passes the count check.
    if (ifs.window && ifs.window->Usable()) {
      out += " window";
      for (double v : {ifs.window->xmin, ifs.window->xmax, ifs.window->ymin, ifs.window->ymax}) {
        out += ' ';
        out += Shortest(v);
      }
    }
    out += " colours";
    for (const IfsMap& m : ifs.maps) {
      out += ' ';
      out += Hex(m.colour);
    }
    out += '\n';
    // One map per line, with the seven numbers in the order Maps reads them.
    for (const IfsMap& m : ifs.maps) {
      out += ' ';
      for (double v : {m.a, m.b, m.c, m.d, m.e, m.f, m.p}) {
        out += ' ';
        out += Shortest(v);
      }
      out += '\n';
    }
    out += "}\n";
  }
  return out;
}

bool WriteIfsFile(const std::string& path, const std::vector<Ifs>& entries, std::string& error) {
  const std::string text = WriteIfsText(entries);
  // The whole text is built first; then the file is truncated and written in one call.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "%1: soubor nelze vytvořit"), {path});
    return false;
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  // Checked after close, so a failed write or flush is caught.
  if (!out) {
    error = g2d::FormatText(g2d::Translate("chaosdice::IfsFile", "%1: soubor nelze zapsat"), {path});
    return false;
  }
  return true;
}

}  // namespace chaosdice
