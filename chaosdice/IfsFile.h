// The plain-text IFS collections that fractal programs have long shared:
//
//   ; a comment runs to the end of the line
//   fern {
//     ; chaosdice: window -2.75 3.2 -0.5 10.5 colours #0000c8 #c80000 #009600 #e68200
//     0     0     0    0.16 0 0    0.01
//     0.85  0.04 -0.04 0.85 0 1.6  0.85
//     ...
//   }
//
// Entries `name { ... }`, several to a file.  Between the braces the
// numbers are a stream: seven to a map, a b c d e f p of
// x' = a x + b y + e, y' = c x + d y + f with probability p, however they are
// spread over lines (the `{` may stand on the line after the name, a map may
// run over two lines, an entry may stand on one line).  Lines end in LF,
// CR LF or CR alone.  An entry may hold up to 32 maps.  The comment line
// starting "chaosdice:" holds this program's extras (the world window and
// the colours of the maps); other programs skip it as a comment.  Files are
// UTF-8; a name that is not UTF-8 is read as Windows-1252 (Latin-1).
//
// Reading is tolerant, entry by entry: a broken entry is left out with one
// error line, a three-dimensional one ("name(3D)") with one warning line,
// and the good entries are read whatever else the file holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct IfsFileError {
  std::string file;
  int line = 0;  // from 1; 0 for the file as a whole
  std::string message;
  std::string entry;  // the entry it concerns, empty for the file's other text
  // "file:line: message"
  [[nodiscard]] std::string Text() const;
};

struct IfsFileReading {
  std::vector<Ifs> entries;            // the entries without errors, in file order
  std::vector<IfsFileError> errors;    // one for each broken entry, and for text outside entries
  std::vector<IfsFileError> warnings;  // entries skipped (3D), names used twice
  [[nodiscard]] bool Ok() const { return errors.empty(); }
  // Errors and warnings together, in the order of their lines.
  [[nodiscard]] std::vector<IfsFileError> Problems() const;
};

// The first entry of that name, compared without regard to case (ASCII and
// the Latin letters of Central and Western Europe); null when none.
[[nodiscard]] const Ifs* FindIfsEntry(const std::vector<Ifs>& entries, std::string_view name);
[[nodiscard]] bool SameIfsName(std::string_view a, std::string_view b);
// The first problem that concerns an entry of that name, or null.
[[nodiscard]] const IfsFileError* FindIfsEntryProblem(const IfsFileReading& reading, std::string_view name);
// Text as UTF-8: itself when it is UTF-8, else read as Windows-1252.
[[nodiscard]] std::string Utf8OrWindows1252(std::string_view text);

// Reads a collection from text; fileName only names the file in errors.
// Entries without a colours comment take their colours from MapPalette.
[[nodiscard]] IfsFileReading ParseIfsText(std::string_view text, std::string_view fileName);
// Reads the file (at most MaxIfsFileBytes); one that cannot be read is an
// error of line 0.
[[nodiscard]] IfsFileReading ReadIfsFile(const std::string& path);
inline constexpr size_t MaxIfsFileBytes = 16u << 20;

// The entries as text: each map with its probability, and the window and the
// colours in the "chaosdice:" comment line.  A name loses the characters the
// format cannot hold ({, }, ;, control characters); an empty one becomes
// "ifs".
[[nodiscard]] std::string WriteIfsText(const std::vector<Ifs>& entries);
// Writes the file whole; false with error set when it cannot.
bool WriteIfsFile(const std::string& path, const std::vector<Ifs>& entries, std::string& error);

// The name as WriteIfsText writes it.
[[nodiscard]] std::string CleanIfsName(std::string_view name);

}  // namespace chaosdice
