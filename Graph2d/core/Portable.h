// What the standard library of one toolchain has and another lacks, in one
// place.  The desktop build uses the standard library's own functions; a
// library without them (the WebAssembly toolchain's libc++ has no
// floating-point std::from_chars and no std::make_unique_for_overwrite)
// gets the fallbacks below, which keep the same contracts.
#pragma once

#include <charconv>
#include <cstddef>
#include <memory>
#include <type_traits>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define G2D_HAS_FLOAT_FROM_CHARS 1
#else
#define G2D_HAS_FLOAT_FROM_CHARS 0
#endif

namespace g2d {

namespace detail {
// std::from_chars for a double, written out: an optional '-', then "inf",
// "infinity" or "nan" (any case), or digits with at most one point and, as
// `format` allows, an exponent.  Independent of the C locale.  On a value
// beyond the largest double, or one that rounds to zero from non-zero
// digits, returns result_out_of_range and leaves `value` as it was.
std::from_chars_result FromCharsFallback(const char* first, const char* last, double& value,
                                         std::chars_format format = std::chars_format::general);

// std::to_chars for a double without precision: the shortest digits that
// read back as the same double, in plain (fixed or scientific, whichever is
// shorter, fixed on a tie), fixed, scientific or general (as %g with the
// digits' count as precision) notation.  NaN is "nan" or
// "-nan", infinity "inf" or "-inf".  Returns value_too_large when the
// buffer is too small.
std::to_chars_result ToCharsFallback(char* first, char* last, double value);
std::to_chars_result ToCharsFallback(char* first, char* last, double value, std::chars_format format);
}  // namespace detail

// std::to_chars for a double, shortest round trip, where the library has
// it, else the fallback.
inline std::to_chars_result ToChars(char* first, char* last, double value) {
#if G2D_HAS_FLOAT_FROM_CHARS
  return std::to_chars(first, last, value);
#else
  return detail::ToCharsFallback(first, last, value);
#endif
}
inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
#if G2D_HAS_FLOAT_FROM_CHARS
  return std::to_chars(first, last, value, format);
#else
  return detail::ToCharsFallback(first, last, value, format);
#endif
}

// std::from_chars for a double where the library has it, else the fallback.
inline std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                        std::chars_format format = std::chars_format::general) {
#if G2D_HAS_FLOAT_FROM_CHARS
  return std::from_chars(first, last, value, format);
#else
  return detail::FromCharsFallback(first, last, value, format);
#endif
}

// std::make_unique_for_overwrite for an array: the elements are left
// uninitialised (the caller writes them all).
template <class T>
  requires std::is_unbounded_array_v<T>
std::unique_ptr<T> MakeUniqueForOverwrite(std::size_t n) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
  return std::make_unique_for_overwrite<T>(n);
#else
  return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
#endif
}

}  // namespace g2d
