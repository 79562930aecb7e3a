/*
 * Checks, decodes and writes UTF-8, and turns Windows-1252 bytes into UTF-8. Utf8SequenceAt
 * decodes one sequence and returns its length, or 0 when the bytes there are not well-formed.
 * IsUtf8 walks the text with it. Utf8OrWindows1252 keeps valid UTF-8 as it is and otherwise
 * converts each byte through FromWindows1252, which writes its output with AppendUtf8.
 */
#include "Graph2d/core/TextEncoding.h"

#include <array>

namespace g2d {

size_t Utf8SequenceAt(std::string_view text, size_t i, char32_t* codePoint) {
  if (i >= text.size()) return 0;
  const auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  size_t n = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    n = 1;
    c = b0;
  } else if (b0 >= 0xc2 && b0 <= 0xdf) {
    n = 2;
    c = b0 & 0x1f;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    n = 3;
    c = b0 & 0x0f;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    n = 4;
    c = b0 & 0x07;
  } else {
    return 0;
  }
  // When fewer bytes are left than the lead byte announces, the result is 0, so reads stay inside
  // the text.
  if (text.size() - i < n) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3f);
  }
  // Overlong three- and four-byte forms, surrogates and values above 0x10FFFF are refused;
  // overlong two-byte forms never get here, since lead bytes 0xc0 and 0xc1 fail the lead-byte
  // tests.
  if ((n == 3 && (c < 0x800 || (c >= 0xd800 && c <= 0xdfff))) || (n == 4 && (c < 0x10000 || c > 0x10ffff))) return 0;
  if (codePoint != nullptr) *codePoint = c;
  return n;
}

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = Utf8SequenceAt(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

std::string FromWindows1252(std::string_view text) {
  // Bytes 0x80..0x9f; the rest are Latin-1's.
  static constexpr std::array<char16_t, 32> High{
      0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
      0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};
  std::string out;
  // Each input byte becomes at most three UTF-8 bytes, because every table value is below 0x10000,
  // so twice the input size is only a first guess.
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xa0 ? High[b - 0x80] : b);
  }
  return out;
}

std::string Utf8OrWindows1252(std::string_view text) {
  return IsUtf8(text) ? std::string(text) : FromWindows1252(text);
}

}  // namespace g2d
