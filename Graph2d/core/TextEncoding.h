// Text as the programs read it from files: UTF-8, or for files from older
// programs Windows-1252, turned into UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace g2d {

// The length (1 to 4) of the well-formed UTF-8 sequence at text[i], and its
// code point into *codePoint; 0 when the bytes there are not one (overlong
// forms, surrogates and code points beyond U+10FFFF are not).
[[nodiscard]] size_t Utf8SequenceAt(std::string_view text, size_t i, char32_t* codePoint = nullptr);
[[nodiscard]] bool IsUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);

// Windows-1252 as UTF-8.  The five bytes the code page leaves undefined
// (0x81, 0x8d, 0x8f, 0x90, 0x9d) become the control characters of the same
// number, as browsers decode it, so a page reads a file as the desktop does.
[[nodiscard]] std::string FromWindows1252(std::string_view text);
// The text as it is when it is UTF-8, else read as Windows-1252.
[[nodiscard]] std::string Utf8OrWindows1252(std::string_view text);

}  // namespace g2d
