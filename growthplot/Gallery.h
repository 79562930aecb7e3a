// The gallery: classic L-systems from the literature, each with the values
// that fill the panel's fields and a world window that frames it at its
// suggested number of substitutions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace growthplot {

// How a drawing is styled when no preset button is checked: "curve" colours
// by N as the curve presets do, width 1; "plant" draws dark green, 2N wide.
enum class DrawStyle : uint8_t { Curve, Plant };

[[nodiscard]] std::string_view StyleName(DrawStyle style);  // "curve", "plant"

struct GalleryEntry {
  std::string_view name;
  std::string_view source;  // book and figure, or paper
  std::string_view axiom, ruleF, ruleG;
  std::string_view otherRules;  // "X -> text" lines for the other letters
  std::string_view angle, length;
  int32_t substCount;
  std::string_view x1, x2, y1, y2;
  DrawStyle style;
};

[[nodiscard]] std::span<const GalleryEntry> Gallery();
// The entry of that name, or nullptr.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view name);

}  // namespace growthplot
