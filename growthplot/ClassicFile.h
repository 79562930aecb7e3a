// The classic L-system collections (.l files) that teachers and the old
// fractal programs share: many entries in one text file,
//
//   ; a comment, to the end of the line
//   Koch1 {            ; the entry's name, then its body in braces
//     Angle 6          ; turns of 360/6 degrees
//     Axiom F--F--F
//     F=F+F--F+F       ; a rule: the symbol, "=", what it becomes
//   }
//
// Keywords and symbols are read in any case (the texts are kept in upper
// case); blanks inside an axiom or a rule do not count.  A symbol given two
// rules gets both texts joined; "F=" alone makes F vanish.  The name may
// stand on the line before its "{", and "}" may end the last line of a body.
//
// Each entry is read on its own: a broken one is reported with its reason
// and the others stay usable.  An entry becomes a Definition walked with the
// classic symbols; its window is left for the caller to fit to the drawing
// (the format has none), its number of substitutions is the largest up to 10
// whose word stays within ClassicWordTarget characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "growthplot/Definition.h"

namespace growthplot {

// Larger files are refused before they are read.
inline constexpr uint64_t ClassicFileMaxBytes = uint64_t{16} << 20;
// The number of substitutions an entry gets keeps its word within this.
inline constexpr uint64_t ClassicWordTarget = 200000;

struct ClassicEntry {
  std::string name;  // UTF-8 (a name that is not UTF-8 is read as Windows-1252)
  int line = 0;      // the line of its name
  // Why the entry cannot be drawn; empty when it can.
  std::string error;
  // What was skipped or changed, each "line N: what".
  std::vector<std::string> warnings;
  Definition definition;  // meaningful when error is empty

  [[nodiscard]] bool Usable() const { return error.empty(); }
};

struct ClassicCollection {
  std::vector<ClassicEntry> entries;  // in the file's order
  // About the file rather than one entry (a name used twice, text outside
  // any entry), each "line N: what".
  std::vector<std::string> warnings;

  // The first entry of that name in any case (ASCII letters folded), or null.
  [[nodiscard]] const ClassicEntry* Find(std::string_view name) const;
  // The first usable entry, or null.
  [[nodiscard]] const ClassicEntry* FirstUsable() const;
};

// Whether a file name is a classic collection's: it ends in ".l" (any case).
[[nodiscard]] bool IsClassicFileName(std::string_view fileName);

// Reads a collection.  Fails ("fileName: what") only for a file too large or
// one without any entry; broken entries are listed with their error.
bool ReadClassicCollection(std::string_view text, std::string_view fileName, ClassicCollection& out,
                           std::string& error);
bool LoadClassicCollection(const std::string& path, ClassicCollection& out, std::string& error);

// The symbols of a definition that the classic walk ignores and no rule
// rewrites, each once, in the order met (axiom first, then the rules).
[[nodiscard]] std::string IgnoredSymbols(const Definition& definition);

// An entry's problems as lines for a person: "name (line N): what".
[[nodiscard]] std::vector<std::string> EntryReport(const ClassicEntry& entry);

}  // namespace growthplot
