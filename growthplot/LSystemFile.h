// growthplot's definition files: a whole L-system with the values of the
// panel's fields, in a small UTF-8 text format that is easy to write by hand.
//
//   growthplot-lsystem 2
//   # a comment
//   name = Hilbert curve
//   axiom = A
//   rule F -> F
//   rule G -> G
//   rule A -> +BF-AFA-FB+
//   rule B -> -AF+BFB+FA-
//   angle = 90
//   length = 1/2
//   n = 6
//   x1 = -1.04
//   x2 = 0.06
//   y1 = -0.06
//   y2 = 1.04
//   random = 0
//   style = curve
//   preset = Koch Curve
//
// The first line names the format and its version.  Then one `key = value`
// per line (blanks around the key and the value do not count), comments
// starting with # and blank lines.  Rules are `rule X -> text` or
// `rule X=text`, one per letter.  Required: axiom, angle, length, n and the
// four window bounds; a missing rule for F or G means the letter stays; name
// defaults to empty, random to 0, style to curve.  `preset` (since version 2)
// names the preset button that was checked, by its caption: the drawing takes
// that preset's rotation, colours and widths instead of the style's.  Version
// 1 files, which have no preset, still read; files are written as version 2.
// `classic = yes` (read in version 2 files, written only when true) walks the
// word with the classic symbols of the .l collections (see Turtle.h).
// A file of a later version may have keys this version does not know: they
// are skipped with a warning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "growthplot/Definition.h"

namespace growthplot {

inline constexpr int DefinitionFormatVersion = 2;
inline constexpr std::string_view DefinitionFormatName = "growthplot-lsystem";
// Larger files are refused before they are read.
inline constexpr uint64_t DefinitionFileMaxBytes = uint64_t{1} << 20;

// Reads a definition from the text of a file.  On an error returns false with
// "fileName:line: what is wrong" in `error` and leaves `out` as it was; on
// success `warning` is empty or names what was skipped.
bool ReadDefinition(std::string_view text, std::string_view fileName, Definition& out, std::string& error,
                    std::string& warning);

// The text of a file for the definition.  Fails (with a message) for a value
// that cannot stand on one line.
bool WriteDefinition(const Definition& definition, std::string& text, std::string& error);

// The same through files: errors name the file; nothing is changed on error
// (the file is written under a temporary name first and then renamed).
bool LoadDefinitionFile(const std::string& path, Definition& out, std::string& error, std::string& warning);

// The bytes of a file, read up to a little past maxBytes (so that the
// reader behind can refuse a file that is too long by its size); false with
// the message "PATH: cannot be opened: REASON." or "PATH: cannot be read."
bool ReadFileBytes(const std::string& path, size_t maxBytes, std::string& text, std::string& error);
bool SaveDefinitionFile(const std::string& path, const Definition& definition, std::string& error);

}  // namespace growthplot
