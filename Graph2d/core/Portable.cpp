#include "Graph2d/core/Portable.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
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

namespace g2d::detail {

namespace {

// Whether the decimal mantissa * 10^exponent reads back as `value`.
bool ReadsBackAs(uint64_t mantissa, int exponent, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa), exponent);
  return std::strtod(text, nullptr) == value;
}

// The shortest decimal digits of a finite value > 0 that read back as it:
// digits without trailing zeros, and the exponent of the first digit.
void ShortestDigits(double value, std::string& digits, int& exponent) {
  for (int precision = 1; precision <= 17; ++precision) {
    // The correctly rounded digits of this length; beside a power of two the
    // rounding interval is lopsided and a neighbour may read back instead.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    uint64_t m = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
      if (IsDigit(*p)) m = m * 10 + static_cast<uint64_t>(*p - '0');
    int e = std::atoi(p + 1);
    uint64_t low = 1;  // 10^(precision - 1), the smallest mantissa of this length
    for (int k = 1; k < precision; ++k) low *= 10;
    const int scale = e - (precision - 1);
    uint64_t found = 0;
    if (ReadsBackAs(m, scale, value)) {
      found = m;
    } else if (m > low && ReadsBackAs(m - 1, scale, value)) {
      found = m - 1;
    } else if (ReadsBackAs(m + 1, scale, value)) {
      found = m + 1;
    }
    if (found == 0) continue;
    digits = std::to_string(found);
    if (static_cast<int>(digits.size()) > precision) ++e;  // 999 + 1
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = e;
    return;
  }
  // Not reached for a finite double: 17 digits always read back.
  char text[64];
  std::snprintf(text, sizeof text, "%.16e", value);
  digits.clear();
  for (const char* p = text; *p != 'e'; ++p)
    if (IsDigit(*p)) digits += *p;
  exponent = std::atoi(std::strchr(text, 'e') + 1);
}

// `magnitude` is the value the digits stand for: a whole number is written
// with all its digits, exactly (every fixed form of it is as long).
std::string FixedForm(double magnitude, const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  std::string text;
  if (exponent < 0) {
    text.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  } else if (exponent >= n - 1) {
    char whole[400];  // the largest double has 309 digits
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    text = whole;
  } else {
    text.append(digits, 0, static_cast<size_t>(exponent) + 1).append(1, '.').append(digits, static_cast<size_t>(exponent) + 1);
  }
  return text;
}

std::string ScientificForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text.append(1, '.').append(digits, 1);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  text += exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::to_chars_result Write(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

enum class Notation { Plain, Fixed, Scientific, General };

std::to_chars_result ToChars(char* first, char* last, double value, Notation notation) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return Write(first, last, sign + "nan");
  if (std::isinf(value)) return Write(first, last, sign + "inf");
  if (value == 0.0) return Write(first, last, sign + (notation == Notation::Scientific ? "0e+00" : "0"));
  // The digits are found for the magnitude; the sign goes in front.
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), digits, exponent);
  std::string text;
  switch (notation) {
    case Notation::Fixed:
      text = FixedForm(std::fabs(value), digits, exponent);
      break;
    case Notation::Scientific:
      text = ScientificForm(digits, exponent);
      break;
    case Notation::General:
      // As %g chooses with its default precision of 6.
      text = exponent < -4 || exponent >= 6 ? ScientificForm(digits, exponent)
                                            : FixedForm(std::fabs(value), digits, exponent);
      break;
    case Notation::Plain: {
      std::string fixed = FixedForm(std::fabs(value), digits, exponent);
      std::string scientific = ScientificForm(digits, exponent);
      text = scientific.size() < fixed.size() ? scientific : fixed;
      break;
    }
  }
  return Write(first, last, sign + text);
}

}  // namespace

std::to_chars_result ToCharsFallback(char* first, char* last, double value) {
  return ToChars(first, last, value, Notation::Plain);
}

std::to_chars_result ToCharsFallback(char* first, char* last, double value, std::chars_format format) {
  switch (format) {
    case std::chars_format::fixed:
      return ToChars(first, last, value, Notation::Fixed);
    case std::chars_format::scientific:
      return ToChars(first, last, value, Notation::Scientific);
    default:
      return ToChars(first, last, value, Notation::General);
  }
}

}  // namespace g2d::detail
