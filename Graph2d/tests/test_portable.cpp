// The fallback for a library without floating-point std::from_chars must
// read exactly what the standard function reads: here both run side by side.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Graph2d/core/Portable.h"

#if G2D_HAS_FLOAT_FROM_CHARS

namespace {

// One input text with a name; the name goes into the failure trace so that a mismatch shows which
// case failed.
struct Case {
  const char* name;
  const char* text;
};

// Besides well-formed numbers, the cases include texts that the standard function rejects or reads
// only in part, such as a blank, a comma, a second point or letters after the digits. They also
// cover overflow, underflow, subnormals and exact rounding, so the two functions must agree on
// where reading stops and on the error code, not just on the value.
const Case Cases[] = {
    {"integer", "42"},
    {"decimal", "3.25"},
    {"leading point", ".5"},
    {"trailing point", "7."},
    {"negative", "-0.125"},
    {"negative zero", "-0"},
    {"lone point", "."},
    {"lone minus", "-"},
    {"plus sign", "+1"},
    {"leading blank", " 1"},
    {"empty", ""},
    {"two points", "1.2.3"},
    {"exponent", "1e3"},
    {"exponent with sign", "2.5E-3"},
    {"exponent without digits", "1e"},
    {"exponent sign without digits", "1e+"},
    {"comma", "1,5"},
    {"letters after", "12abc"},
    {"inf", "inf"},
    {"infinity any case", "-InFiNiTy"},
    {"inf prefix", "infin"},
    {"nan", "nan"},
    {"nan with payload", "nan(123)"},
    {"nan with open payload", "nan(12"},
    {"largest", "1.7976931348623157e308"},
    {"beyond the largest", "1e309"},
    {"long beyond the largest", "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"},
    {"smallest normal", "2.2250738585072014e-308"},
    {"subnormal", "4.9e-324"},
    {"below the smallest", "1e-400"},
    {"zeros below the smallest", "0.0e-400"},
    {"halfway, rounds to even", "9007199254740993"},
    {"many digits", "0.1000000000000000055511151231257827021181583404541015625"},
};

// Each case runs under all three formats because exponent texts such as "1e3" are read differently
// under each.
const std::chars_format Formats[] = {std::chars_format::general, std::chars_format::fixed,
                                     std::chars_format::scientific};

void ExpectSame(const char* text, std::chars_format format) {
  const char* first = text;
  const char* last = text + std::strlen(text);
  // Both outputs start from the same value, so a function that leaves the value unwritten on
  // failure still compares equal only if the other also left it alone.
  double expected = -12345.0, got = -12345.0;
  const auto want = std::from_chars(first, last, expected, format);
  const auto have = g2d::detail::FromCharsFallback(first, last, got, format);
  SCOPED_TRACE(std::string("text \"") + text + "\", format " + std::to_string(static_cast<int>(format)));
  EXPECT_EQ(have.ec, want.ec);
  // Both pointers point into the same text, so the test compares the counts of characters
  // consumed.
  EXPECT_EQ(have.ptr - first, want.ptr - first);
  // NaN never equals itself, so a NaN result need only match in NaN-ness and sign. Every other
  // value is compared bit for bit, which tells -0 from +0 and catches a difference in the last bit
  // of rounding.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got));
    EXPECT_EQ(std::signbit(got), std::signbit(expected));
  } else {
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << got << " vs " << expected;
  }
}

TEST(FromCharsFallback, ReadsWhatTheStandardFunctionReads) {
  for (const Case& c : Cases)
    for (std::chars_format format : Formats) {
      SCOPED_TRACE(c.name);
      ExpectSame(c.text, format);
    }
}

TEST(FromCharsFallback, IgnoresACommaDecimalLocale) {
  // The locale name is copied into a string because the pointer that setlocale returns may be
  // overwritten by the next call.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // std::from_chars ignores the locale. Under a comma-decimal locale the fallback must still match
  // it on "3.25" and "1,5". The ExpectSame checks never abort, so the old locale is restored
  // afterwards.
  if (std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  for (const char* text : {"3.25", "1,5", "-0.5e1"}) ExpectSame(text, std::chars_format::general);
  std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace

#endif

TEST(MakeUniqueForOverwrite, GivesAWritableArray) {
  auto bytes = g2d::MakeUniqueForOverwrite<char[]>(5);
  // The five bytes include the terminator, so the whole requested length must be writable.
  std::memcpy(bytes.get(), "abcd", 5);
  EXPECT_STREQ(bytes.get(), "abcd");
}

#if G2D_HAS_FLOAT_FROM_CHARS

namespace {

// The fallback's text for `value` against the standard function's, in every notation.
void ExpectSameText(double value) {
  // 400 bytes holds the longest fixed text of a double, such as 5e-324 written out with over 320
  // characters.
  char want[400], have[400];
  const auto compare = [&](auto&& standard, auto&& fallback, const char* notation) {
    const auto w = standard(want, want + sizeof want);
    const auto h = fallback(have, have + sizeof have);
    // An ASSERT inside the lambda only returns from the lambda, so the other notations are still
    // checked.
    ASSERT_EQ(w.ec, std::errc{});
    ASSERT_EQ(h.ec, std::errc{});
    EXPECT_EQ(std::string(have, h.ptr), std::string(want, w.ptr)) << notation << " of " << std::hexfloat << value;
  };
  // The overload without a format makes its own choice between fixed and scientific, so it is
  // checked apart from the three formats.
  compare([&](char* f, char* l) { return std::to_chars(f, l, value); },
          [&](char* f, char* l) { return g2d::detail::ToCharsFallback(f, l, value); }, "plain");
  for (std::chars_format format : Formats)
    compare([&](char* f, char* l) { return std::to_chars(f, l, value, format); },
            [&](char* f, char* l) { return g2d::detail::ToCharsFallback(f, l, value, format); }, "a format");
}

TEST(ToCharsFallback, WritesWhatTheStandardFunctionWrites) {
  // These values sit where the notation switches (1e-5 and 1e-4, 1e21 to 1e23), at the ends of the
  // range, and at a halfway rounding case.
  for (double v : {0.0, -0.0, 1.0, -1.0, 100.0, 0.1, 0.3, 1e-5, 1e-4, 1e21, 1e22, 1e23, 123456.0, 1234567e10,
                   5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 9007199254740993.0, 0.055555555555555552,
                   -0.055556, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::nan("")})
    ExpectSameText(v);
  // Powers of two, where the interval of values that round to one double
  // is lopsided, and random bit patterns over the whole range.
  for (int e = -1074; e <= 1023; ++e) ExpectSameText(std::ldexp(1.0, e));
  // A xorshift generator with a fixed nonzero seed gives the same bit patterns on every run.
  uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 20000; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    const double v = std::bit_cast<double>(state);
    // Random bits can form NaN or infinity; those are skipped here because the list above already
    // covers them.
    if (std::isfinite(v)) ExpectSameText(v);
  }
}

TEST(ToCharsFallback, TellsABufferTooSmall) {
  char text[3];
  // "0.125" needs five characters, so a buffer of three must give value_too_large.
  EXPECT_EQ(g2d::detail::ToCharsFallback(text, text + sizeof text, 0.125).ec, std::errc::value_too_large);
}

}  // namespace

#endif
