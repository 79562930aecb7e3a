#include "Graph2d/core/Portable.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace g2d::detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether [p, last) starts with `word`, in any case.
bool StartsWithWord(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (Lower(p[i]) != word[i]) return false;
  return true;
}

}  // namespace

std::from_chars_result FromCharsFallback(const char* first, const char* last, double& value,
                                         std::chars_format format) {
  const bool fixed = (format & std::chars_format::fixed) == std::chars_format::fixed;
  const bool scientific = (format & std::chars_format::scientific) == std::chars_format::scientific;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;

  // inf, infinity, nan, nan(chars)
  if (StartsWithWord(p, last, "inf")) {
    p += StartsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p, std::errc{}};
  }
  if (StartsWithWord(p, last, "nan")) {
    p += 3;
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc{}};
  }

  // digits [. digits] [e [sign] digits]
  const char* const mantissa = p;
  bool nonZero = false, anyDigit = false;
  const auto digits = [&] {
    for (; p != last && IsDigit(*p); ++p) {
      anyDigit = true;
      nonZero = nonZero || *p != '0';
    }
  };
  digits();
  if (p != last && *p == '.') {
    ++p;
    digits();
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  const char* const mantissaEnd = p;
  if (scientific && p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && IsDigit(*q)) {
      while (q != last && IsDigit(*q)) ++q;
      p = q;
    }
  }
  if (scientific && !fixed && p == mantissaEnd) return {first, std::errc::invalid_argument};

  // strtod reads the point of the C locale: the text gets that point.
  const char* point = std::localeconv()->decimal_point;
  std::string text(negative ? "-" : "");
  for (const char* c = mantissa; c != p; ++c) {
    if (*c == '.')
      text += point;
    else
      text += *c;
  }
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  if (std::isinf(parsed) || (parsed == 0.0 && nonZero)) return {p, std::errc::result_out_of_range};
  value = parsed;
  return {p, std::errc{}};
}

}  // namespace g2d::detail
