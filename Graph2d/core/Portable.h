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
}  // namespace detail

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
