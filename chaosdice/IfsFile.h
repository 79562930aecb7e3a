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
// Entries `name { ... }`, several to a file; inside, one map to a line as the
// seven numbers a b c d e f p of x' = a x + b y + e, y' = c x + d y + f with
// probability p.  The comment line starting "chaosdice:" holds this
// program's extras (the world window and the colours of the maps); other
// programs skip it as a comment.  Files are UTF-8.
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
  // "file:line: message"
  [[nodiscard]] std::string Text() const;
};

struct IfsFileReading {
  std::vector<Ifs> entries;          // the entries without errors, in file order
  std::vector<IfsFileError> errors;  // every error; a broken entry gives no entry
  [[nodiscard]] bool Ok() const { return errors.empty(); }
};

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
